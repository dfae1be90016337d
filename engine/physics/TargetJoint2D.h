#pragma once
// Pulls a point of this object's Rigidbody2D towards a world target with a spring of at most
// `maxForce` (world units: mass x units / s^2). Set the target as often as needed (every
// physics step for a dragged point); each step pulls towards the latest one. Needs a dynamic
// Rigidbody2D on the same object.
#include "engine/Component.h"
#include "engine/Math.h"

class b2MouseJoint;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;

class TargetJoint2D final : public Component {
    ENGINE_COMPONENT(TargetJoint2D)
public:
    TargetJoint2D() = default;
    TargetJoint2D(const TargetJoint2D& o) = default;  // settings only
    ~TargetJoint2D() override;

    // The pulled point, in the object's local space.
    Vector2 anchor() const { return anchor_; }
    void set_anchor(Vector2 value) { anchor_ = value; }
    // World position the anchor is pulled to. Until set, the anchor's position when the joint is made.
    Vector2 target() const { return target_; }
    void set_target(Vector2 value);
    float maxForce() const { return maxForce_; }
    void set_maxForce(float value) { maxForce_ = value; }
    // Spring frequency in Hz; 0 or less gives the stiffest spring a 60 Hz step holds (30 Hz).
    float frequency() const { return frequency_; }
    void set_frequency(float value) { frequency_ = value; }
    float dampingRatio() const { return dampingRatio_; }
    void set_dampingRatio(float value) { dampingRatio_ = value; }

    Rigidbody2D* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    struct Runtime {
        PhysicsWorld* world = nullptr;
        b2MouseJoint* joint = nullptr;
        Rigidbody2D* body = nullptr;
        Vector2 builtAnchor;  // body-local anchor the joint was made with, metres
        bool loggedNoBody = false;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };
    void SyncToWorld(PhysicsWorld& world);
    void DestroyJoint();

    Vector2 anchor_;
    Vector2 target_;
    bool targetSet_ = false;
    float maxForce_ = 1000.0f;
    float frequency_ = 5.0f;
    float dampingRatio_ = 1.0f;
    Runtime rt_;
};

}  // namespace engine
