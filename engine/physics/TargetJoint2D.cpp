/*
 * Pulls a point of the object's rigid body towards a target with a Box2D mouse joint. SyncToWorld
 * does the work: it builds the joint once a body exists, rebuilds it when the body or the anchor
 * changes, and otherwise refreshes target, spring and force on the existing one.
 */
#include "engine/physics/TargetJoint2D.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
using U = PhysicsUnits;
// A spring faster than half the 60 Hz step rate is no stiffer in practice.
constexpr float kStiffestFrequency = 30.0f;
}  // namespace

TargetJoint2D::~TargetJoint2D() {
    if (rt_.world) rt_.world->Remove(this);
}

void TargetJoint2D::OnEnable() { PhysicsWorld::Get().Add(this); }

void TargetJoint2D::OnDisable() {
    if (rt_.world) rt_.world->Remove(this);
}

void TargetJoint2D::set_target(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("TargetJoint2D.target on '" + (gameObject() ? gameObject()->name() : std::string()) +
                   "': the value is not a number; ignored");
        return;
    }
    target_ = value;
    // From now on SyncToWorld no longer replaces the target with the anchor's position when it
    // builds a joint.
    targetSet_ = true;
    if (rt_.joint) rt_.joint->SetTarget(U::ToB2(value));
}

Rigidbody2D* TargetJoint2D::attachedRigidbody() const { return gameObject() ? gameObject()->GetComponent<Rigidbody2D>() : nullptr; }

void TargetJoint2D::DestroyJoint() {
    if (rt_.joint && rt_.world) rt_.world->box2d().DestroyJoint(rt_.joint);
    rt_.joint = nullptr;
    rt_.body = nullptr;
}

void TargetJoint2D::SyncToWorld(PhysicsWorld& world) {
    Rigidbody2D* rb = attachedRigidbody();
    // A body that merely has not been made yet is no reason to warn; only a missing component is,
    // and just once.
    if (!rb || !rb->registered() || !rb->rt_.body) {
        DestroyJoint();
        if (!rb && !rt_.loggedNoBody) {
            rt_.loggedNoBody = true;
            Log::Warning("TargetJoint2D on '" + gameObject()->name() + "' needs a Rigidbody2D on the same object");
        }
        return;
    }
    if (rt_.joint && rt_.body != rb) DestroyJoint();
    b2Body* body = rb->rt_.body;
    Vector3 anchorWorld3 = transform()->TransformPoint(anchor_);
    b2Vec2 anchorWorld = U::ToB2(Vector2(anchorWorld3));
    if (!std::isfinite(anchorWorld.x) || !std::isfinite(anchorWorld.y)) return;
    b2Vec2 anchorLocal = body->GetLocalPoint(anchorWorld);
    // A mouse joint's anchor is fixed at creation, so a moved one needs a new joint. The limit is
    // squared: 1e-12 means a shift of 1e-6 m.
    if (rt_.joint && b2DistanceSquared(anchorLocal, {rt_.builtAnchor.x, rt_.builtAnchor.y}) > 1e-12f) DestroyJoint();
    if (!rt_.joint) {
        // With no target set, the body is held where its anchor is now.
        if (!targetSet_) target_ = U::FromB2(anchorWorld);
        b2MouseJointDef def;
        def.bodyA = world.ground();
        def.bodyB = body;
        def.target = anchorWorld;  // fixes the pulled point on the body
        def.userData.pointer = reinterpret_cast<uintptr_t>(this);
        rt_.joint = static_cast<b2MouseJoint*>(world.box2d().CreateJoint(&def));
        rt_.body = rb;
        rt_.builtAnchor = {anchorLocal.x, anchorLocal.y};
    }
    float frequency = std::isfinite(frequency_) && frequency_ > 0 ? frequency_ : kStiffestFrequency;
    float ratio = std::isfinite(dampingRatio_) ? std::fmax(dampingRatio_, 0.0f) : 1.0f;
    float stiffness = 0, damping = 0;
    // Depends on the body's mass, so it is redone at each sync to follow mass changes and keep the
    // same frequency.
    b2LinearStiffness(stiffness, damping, frequency, ratio, world.ground(), body);
    rt_.joint->SetStiffness(stiffness);
    rt_.joint->SetDamping(damping);
    // A negative or non-finite limit becomes zero, which leaves the joint without any pull.
    rt_.joint->SetMaxForce(std::isfinite(maxForce_) ? std::fmax(U::ToMetres(maxForce_), 0.0f) : 0.0f);
    // Set last because the definition's target had to be the anchor; this starts the actual pull.
    rt_.joint->SetTarget(U::ToB2(target_));
}

}  // namespace engine
