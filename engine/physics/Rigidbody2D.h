#pragma once
// A 2D rigid body on the object's Transform. Positions, velocities and forces are in world
// units, angles in degrees; the body lives in the physics world from enable to disable, made
// at the next physics sync. Colliders on this object and on children without a body of their
// own belong to it.
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
enum class RigidbodyConstraints2D : int {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7,
};
inline RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
inline bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

class Rigidbody2D final : public Component {
    ENGINE_COMPONENT(Rigidbody2D)
public:
    Rigidbody2D() = default;
    Rigidbody2D(const Rigidbody2D& o) = default;  // settings only: the runtime part copies empty
    ~Rigidbody2D() override;

    RigidbodyType2D bodyType() const { return bodyType_; }
    void set_bodyType(RigidbodyType2D type);
    // Off: the body and its colliders leave the world (no contacts, no queries) but keep their state.
    bool simulated() const { return simulated_; }
    void set_simulated(bool value);
    float gravityScale() const { return gravityScale_; }
    void set_gravityScale(float value);

    // The mass and centre of mass stay as set through type and collider changes. Until the
    // centre is set, it follows the colliders. The centre is in the body's frame (world units,
    // turned with the body, unscaled).
    float mass() const { return mass_; }
    void set_mass(float value);
    Vector2 centerOfMass() const;
    void set_centerOfMass(Vector2 value);
    Vector2 worldCenterOfMass() const;

    Vector2 velocity() const;
    void set_velocity(Vector2 value);
    float angularVelocity() const;  // degrees per second
    void set_angularVelocity(float degreesPerSecond);
    float drag() const { return drag_; }
    void set_drag(float value);
    float angularDrag() const { return angularDrag_; }
    void set_angularDrag(float value);

    RigidbodyConstraints2D constraints() const { return constraints_; }
    void set_constraints(RigidbodyConstraints2D value);
    bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }
    void set_freezeRotation(bool value);

    // Where the body is: world x and y, and its angle in degrees (not wrapped).
    Vector2 position() const;
    float rotation() const;

    // Forces act over the next step; impulses change the velocity at once. Only dynamic bodies move.
    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    // Swept moves over the next step, pushing what is in the way; the velocity is as before afterwards.
    void MovePosition(Vector2 worldPosition);
    void MoveRotation(float degrees);

    bool IsSleeping() const;
    bool IsAwake() const { return !IsSleeping(); }
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider2D;
    friend class TargetJoint2D;

    // Runtime state: never shared by copies.
    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2Body* body = nullptr;
        uint64_t syncedVersion = ~0ull;
        bool massDirty = false;
        std::optional<Vector2> movePosition;
        std::optional<float> moveRotation;  // degrees
        // Kept around a step: the velocity a swept move overrides and the frozen coordinates.
        Vector2 savedVelocity;
        float savedAngularVelocity = 0;
        bool restoreVelocity = false;
        Vector2 frozenPosition;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    bool registered() const { return rt_.world != nullptr; }
    b2Body* EnsureBody() const;
    // World side, called by PhysicsWorld.
    void CreateBody(PhysicsWorld& world);
    void DestroyBody();
    void SyncFromTransform();
    void ApplyMass();
    void PreStep(float dt);
    void PostStep();
    bool WriteBack();

    RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
    bool simulated_ = true;
    float gravityScale_ = 1.0f;
    float mass_ = 1.0f;
    bool centerOfMassSet_ = false;
    Vector2 centerOfMass_;
    Vector2 velocity_;
    float angularVelocity_ = 0;  // degrees per second
    float drag_ = 0.0f;
    float angularDrag_ = 0.05f;
    RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
    Runtime rt_;
};

}  // namespace engine
