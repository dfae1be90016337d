#pragma once
// A 3D rigid body on the object's Transform: the fixed physics step moves it by its velocity
// and turns it by its angular velocity, with gravity when it uses it. It has no contacts: 3D
// colliders only answer rays, and nothing pushes a body back out of one (the sweep aid is what
// stops a fast body at a wall). Positions and velocities are in world units, angles in degrees.
//
// A body whose speed and spin both stay under the sleep limits for kTimeToSleep falls asleep:
// its velocities are zeroed and the step leaves it alone until something sets it moving or
// wakes it.
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class PhysicsWorld3D;

class Rigidbody final : public Component {
    ENGINE_COMPONENT(Rigidbody)
public:
    static constexpr float kTimeToSleep = 0.5f;  // seconds

    Rigidbody() = default;
    Rigidbody(const Rigidbody& o) = default;  // settings and velocities: the runtime part copies empty
    ~Rigidbody() override;

    // Settings.
    bool useGravity = true;
    bool isKinematic = false;  // moved by the game alone: the step neither moves nor sleeps it
    float sleepSpeed = 1.0f;   // world units per second
    float sleepSpin = 2.0f;    // degrees per second

    Vector3 velocity() const { return velocity_; }
    void set_velocity(Vector3 value);
    // Axis times rate, degrees per second.
    Vector3 angularVelocity() const { return angularVelocity_; }
    void set_angularVelocity(Vector3 degreesPerSecond);

    // Where the body is: its object's world pose.
    Vector3 position() const;
    void set_position(Vector3 value);
    Quaternion rotation() const;
    void set_rotation(Quaternion value);

    bool IsSleeping() const { return rt_.sleeping; }
    void Sleep();
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld3D;

    // Runtime state: never shared by copies.
    struct Runtime {
        PhysicsWorld3D* world = nullptr;
        bool sleeping = false;
        float stillTime = 0;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    // One fixed step, by the world.
    void Step(float dt, Vector3 gravity);

    Vector3 velocity_;
    Vector3 angularVelocity_;
    Runtime rt_;
};

}  // namespace engine
