/*
 * Holds a body's settings in plain members and mirrors them into a Box2D body while one exists.
 * Setters store the value and forward it if there is a body; CreateBody builds from the stored
 * members, so values set earlier still count. Through the runtime state, SyncFromTransform carries
 * game moves into the body, PreStep sets up swept moves and frozen axes, PostStep undoes the
 * temporary velocities, and WriteBack copies the resulting pose to the transform. PreStep and
 * PostStep must bracket the same step, since one saves what the other restores.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeSet2D.h"

namespace engine {

namespace {

using U = PhysicsUnits;

// Differences below these are float noise from the write-back, not a move by the game.
constexpr float kPositionTolerance = 1e-3f;  // world units
constexpr float kAngleTolerance = 1e-6f;     // radians
// Floor for set_mass. Box2D's SetMassData turns a mass of zero or less into 1 kg, so a requested 0
// has to stay slightly positive.
constexpr float kMinMass = 1e-4f;

b2BodyType ToB2(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    // Reached only by a value outside the enum, such as one cast from an int.
    return b2_dynamicBody;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Returns true when the caller must stop. The caller does the finiteness test itself, so one
// helper serves floats, vectors and pairs of vectors.
bool RejectNotFinite(const Rigidbody2D& rb, bool finite, const char* what) {
    if (finite) return false;
    Log::Error(std::string("Rigidbody2D.") + what + " on '" + (rb.gameObject() ? rb.gameObject()->name() : std::string()) +
               "': the value is not a number; ignored");
    return true;
}

}  // namespace

// A non-null world means this body is still registered there, so it must be taken out before the
// memory goes.
Rigidbody2D::~Rigidbody2D() {
    if (rt_.world) rt_.world->Remove(this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody2D::OnDisable() {
    if (rt_.world) rt_.world->Remove(this);
}

// Bodies are made at a sync, so a force added right after enabling would find none; syncing here
// creates it early. The result is still null for a body that is not registered, so callers have to
// test it.
b2Body* Rigidbody2D::EnsureBody() const {
    if (!rt_.body && rt_.world) rt_.world->Sync();
    return rt_.body;
}

void Rigidbody2D::set_bodyType(RigidbodyType2D type) {
    if (type == bodyType_) return;
    bodyType_ = type;
    if (rt_.body) {
        rt_.body->SetType(ToB2(type));
        // Does nothing for a kinematic or static type; on a change back to dynamic it reinstates
        // mass_ over the sum of the fixtures' densities.
        ApplyMass();  // Box2D has just reset it
    }
}

void Rigidbody2D::set_simulated(bool value) {
    simulated_ = value;
    if (rt_.body) rt_.body->SetEnabled(value);
}

void Rigidbody2D::set_gravityScale(float value) {
    if (RejectNotFinite(*this, std::isfinite(value), "gravityScale")) return;
    gravityScale_ = value;
    if (rt_.body) rt_.body->SetGravityScale(value);
}

void Rigidbody2D::set_mass(float value) {
    if (RejectNotFinite(*this, std::isfinite(value), "mass")) return;
    mass_ = std::fmax(value, kMinMass);
    if (rt_.body) ApplyMass();
}

// A centre set by the game wins. Otherwise the sync comes first, because it may create the body,
// and rt_.body is tested only after it.
Vector2 Rigidbody2D::centerOfMass() const {
    if (centerOfMassSet_) return centerOfMass_;
    if (rt_.world) rt_.world->Sync();
    if (rt_.body && bodyType_ == RigidbodyType2D::Dynamic) return U::FromB2(rt_.body->GetLocalCenter());
    return {};
}

void Rigidbody2D::set_centerOfMass(Vector2 value) {
    if (RejectNotFinite(*this, Finite(value), "centerOfMass")) return;
    centerOfMass_ = value;
    centerOfMassSet_ = true;
    if (rt_.body) ApplyMass();
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (b2Body* b = EnsureBody()) return U::FromB2(b->GetWorldCenter());
    return transform() ? Vector2(transform()->position()) : Vector2{};
}

// The live body wins because a step changes its velocity without touching velocity_. The member
// serves before creation and, refreshed by DestroyBody, after removal.
Vector2 Rigidbody2D::velocity() const { return rt_.body ? U::FromB2(rt_.body->GetLinearVelocity()) : velocity_; }

void Rigidbody2D::set_velocity(Vector2 value) {
    if (RejectNotFinite(*this, Finite(value), "velocity")) return;
    velocity_ = value;
    if (rt_.body) rt_.body->SetLinearVelocity(U::ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return rt_.body ? rt_.body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::set_angularVelocity(float degreesPerSecond) {
    if (RejectNotFinite(*this, std::isfinite(degreesPerSecond), "angularVelocity")) return;
    angularVelocity_ = degreesPerSecond;
    if (rt_.body) rt_.body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

void Rigidbody2D::set_drag(float value) {
    if (RejectNotFinite(*this, std::isfinite(value), "drag")) return;
    drag_ = std::fmax(value, 0.0f);
    if (rt_.body) rt_.body->SetLinearDamping(drag_);
}

void Rigidbody2D::set_angularDrag(float value) {
    if (RejectNotFinite(*this, std::isfinite(value), "angularDrag")) return;
    angularDrag_ = std::fmax(value, 0.0f);
    if (rt_.body) rt_.body->SetAngularDamping(angularDrag_);
}

void Rigidbody2D::set_constraints(RigidbodyConstraints2D value) {
    // Read before constraints_ is overwritten, to detect a change. Only the rotation flag has a
    // Box2D counterpart; the position flags are read around each step by PreStep and PostStep.
    bool wasFrozen = freezeRotation();
    constraints_ = value;
    if (rt_.body && wasFrozen != freezeRotation()) {
        rt_.body->SetFixedRotation(freezeRotation());
        ApplyMass();  // Box2D has just reset it
    }
}

void Rigidbody2D::set_freezeRotation(bool value) {
    // Clears the one bit and keeps the others: FreezeAll (7) with false becomes 7 & ~4 = 3, which
    // is FreezePosition.
    int c = static_cast<int>(constraints_) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    if (value) c |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
    set_constraints(static_cast<RigidbodyConstraints2D>(c));
}

// Does not sync: while a body exists, a transform written by the game shows here only after the
// next SyncFromTransform.
Vector2 Rigidbody2D::position() const {
    if (rt_.body) return U::FromB2(rt_.body->GetPosition());
    return transform() ? Vector2(transform()->position()) : Vector2{};
}

float Rigidbody2D::rotation() const {
    if (rt_.body) return rt_.body->GetAngle() * Mathf::Rad2Deg;
    return transform() ? PlanarAngle(transform()->rotation()) * Mathf::Rad2Deg : 0.0f;
}

// The final true in the Box2D calls wakes a sleeping body, which would otherwise ignore the push.
// Acting at the centre of mass, the force causes no turn.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    if (RejectNotFinite(*this, Finite(force), "AddForce")) return;
    b2Body* b = EnsureBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(U::ToB2(force), true);
    else
        b->ApplyForceToCenter(U::ToB2(force), true);
}

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPosition, ForceMode2D mode) {
    if (RejectNotFinite(*this, Finite(force) && Finite(worldPosition), "AddForceAtPosition")) return;
    b2Body* b = EnsureBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulse(U::ToB2(force), U::ToB2(worldPosition), true);
    else
        b->ApplyForce(U::ToB2(force), U::ToB2(worldPosition), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    if (RejectNotFinite(*this, std::isfinite(torque), "AddTorque")) return;
    b2Body* b = EnsureBody();
    if (!b) return;
    if (mode == ForceMode2D::Impulse)
        b->ApplyAngularImpulse(U::TorqueToB2(torque), true);
    else
        b->ApplyTorque(U::TorqueToB2(torque), true);
}

// Only records the request; PreStep turns it into motion. A second call before the step replaces
// the first.
void Rigidbody2D::MovePosition(Vector2 worldPosition) {
    if (RejectNotFinite(*this, Finite(worldPosition), "MovePosition")) return;
    rt_.movePosition = worldPosition;
}

void Rigidbody2D::MoveRotation(float degrees) {
    if (RejectNotFinite(*this, std::isfinite(degrees), "MoveRotation")) return;
    rt_.moveRotation = degrees;
}

// Without a body this is false, so IsAwake reads true.
bool Rigidbody2D::IsSleeping() const { return rt_.body && !rt_.body->IsAwake(); }

void Rigidbody2D::WakeUp() {
    if (b2Body* b = EnsureBody()) b->SetAwake(true);
}

// ---------------------------------------------------------------- world side

void Rigidbody2D::CreateBody(PhysicsWorld& world) {
    Transform* t = transform();
    Vector3 p = t->position();
    float angle = PlanarAngle(t->rotation());
    // Box2D asserts that a body definition holds valid numbers, so bad ones are replaced before
    // they reach it.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
        Log::Error("Rigidbody2D on '" + gameObject()->name() + "': its position is not a number; the body starts at the origin");
        p = {};
        angle = 0;
    }
    b2BodyDef def;
    def.type = ToB2(bodyType_);
    def.position = U::ToB2(p);
    def.angle = angle;
    def.linearVelocity = U::ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * Mathf::Deg2Rad;
    def.linearDamping = drag_;
    def.angularDamping = angularDrag_;
    def.gravityScale = gravityScale_;
    def.fixedRotation = freezeRotation();
    def.enabled = simulated_;
    // The way back from a Box2D body to this component; it stays valid only while the component
    // outlives the body.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    rt_.body = world.box2d().CreateBody(&def);
    // The body has no fixtures yet, so its mass can be worked out only once they are attached.
    rt_.massDirty = true;
    // Marks this pose as already seen, so that the next SyncFromTransform does not take it for a
    // move by the game.
    rt_.syncedVersion = t->version();
}

void Rigidbody2D::DestroyBody() {
    if (rt_.body && rt_.world) {
        // Keep what the game may read after the body is gone.
        velocity_ = U::FromB2(rt_.body->GetLinearVelocity());
        angularVelocity_ = rt_.body->GetAngularVelocity() * Mathf::Rad2Deg;
        // Box2D deletes the attached fixtures and joints along with the body, so no pointer to
        // them may be used afterwards.
        rt_.world->box2d().DestroyBody(rt_.body);
    }
    rt_.body = nullptr;
    // Dropped so that a body made later is not swept to an old destination.
    rt_.movePosition.reset();
    rt_.moveRotation.reset();
}

// A transform written by the game teleports the body.
void Rigidbody2D::SyncFromTransform() {
    Transform* t = transform();
    uint64_t v = t->version();
    if (v == rt_.syncedVersion) return;
    // Stored before the finiteness test, so an unusable pose is skipped once and the body keeps
    // its last one until the transform changes again.
    rt_.syncedVersion = v;
    Vector3 p = t->position();
    float angle = PlanarAngle(t->rotation());
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) return;
    b2Vec2 bp = rt_.body->GetPosition();
    Vector2 cur = U::FromB2(bp);
    float bodyAngle = rt_.body->GetAngle();
    // The body's angle counts whole turns while PlanarAngle does not. Adding the wrapped
    // difference keeps the count: with the body at 370 degrees and the transform at 15, da is 5
    // and the body goes to 375.
    float da = WrapAngle(angle - bodyAngle);
    if (std::fabs(p.x - cur.x) > kPositionTolerance || std::fabs(p.y - cur.y) > kPositionTolerance ||
        std::fabs(da) > kAngleTolerance) {
        rt_.body->SetTransform(U::ToB2(p), bodyAngle + da);
        // An awake body wakes what it comes to touch; a static one cannot.
        if (rt_.body->GetType() == b2_staticBody)
            rt_.world->WakeAround(rt_.body);
        else
            rt_.body->SetAwake(true);
    }
}

// Box2D resets the mass whenever fixtures or the type change; this puts back the game's mass
// and centre, keeping the inertia the colliders give, scaled to that mass.
void Rigidbody2D::ApplyMass() {
    rt_.massDirty = false;
    b2Body* b = rt_.body;
    if (!b || b->GetType() != b2_dynamicBody) return;
    float shapeMass = 0, shapeInertia = 0;  // inertia about the body origin
    b2Vec2 shapeCenter(0, 0);
    for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
        if (f->GetDensity() <= 0) continue;
        b2MassData md;
        f->GetMassData(&md);
        shapeMass += md.mass;
        shapeCenter += md.mass * md.center;
        // Box2D gives each fixture's inertia about the body origin, so these sums can be added
        // directly.
        shapeInertia += md.I;
    }
    float m = mass_;
    b2MassData md;
    md.mass = m;
    float centralInertia = 0;
    if (shapeMass > 0) {
        shapeCenter *= 1.0f / shapeMass;
        // Parallel axis theorem: moves the inertia to the shapes' centre, then scales it to the
        // game's mass. With shape mass 2, centre (3, 0) and inertia 20, it is 20 - 2 * 9 = 2; a
        // mass of 4 doubles that to 4. The clamp absorbs rounding below zero.
        centralInertia = std::fmax(0.0f, shapeInertia - shapeMass * b2Dot(shapeCenter, shapeCenter)) * (m / shapeMass);
    }
    b2Vec2 c = centerOfMassSet_ ? U::ToB2(centerOfMass_) : shapeCenter;
    // Continuing the example, a centre set at (4, 0) lies 1 away and adds 4 * 1, giving 8.
    if (shapeMass > 0) centralInertia += m * b2DistanceSquared(shapeCenter, c);  // about the new centre
    md.center = c;
    float mc2 = m * b2Dot(c, c);
    // Stays zero when no fixture has mass; Box2D then gives the body no response to torques.
    md.I = 0;
    if (centralInertia > 0) {
        // Box2D takes the inertia about the origin and subtracts m c^2 again: keep it positive
        // in float even when the centre is far from the origin.
        float I = mc2 + std::fmax(centralInertia, mc2 * 1e-5f);
        if (I - mc2 > 0) md.I = I;
    }
    b->SetMassData(&md);
}

void Rigidbody2D::PreStep(float dt) {
    rt_.restoreVelocity = false;
    b2Body* b = rt_.body;
    // Requests are discarded, not kept, so a body enabled later does not jump to an outdated
    // destination.
    if (!b || !b->IsEnabled()) {
        rt_.movePosition.reset();
        rt_.moveRotation.reset();
        return;
    }
    // Box2D's fixed rotation only stops torques; a set spin would still turn the body.
    if (freezeRotation() && !rt_.moveRotation && b->GetAngularVelocity() != 0) b->SetAngularVelocity(0);
    if (rt_.movePosition || rt_.moveRotation) {
        // A static body ignores velocities, so it is placed directly instead of swept.
        if (b->GetType() == b2_staticBody) {
            b2Vec2 p = rt_.movePosition ? U::ToB2(*rt_.movePosition) : b->GetPosition();
            float a = rt_.moveRotation ? *rt_.moveRotation * Mathf::Deg2Rad : b->GetAngle();
            b->SetTransform(p, a);
        } else {
            // Both velocities are saved even if only one is overridden, since PostStep restores
            // the pair.
            rt_.savedVelocity = U::FromB2(b->GetLinearVelocity());
            rt_.savedAngularVelocity = b->GetAngularVelocity();
            rt_.restoreVelocity = true;
            // The speed that covers the gap in one step: 0.3 m with dt 0.02 needs 15 m/s. dt must
            // not be zero. The angle below goes the short way round: from 350 degrees to 10 is a
            // turn of +20.
            if (rt_.movePosition) b->SetLinearVelocity((1.0f / dt) * (U::ToB2(*rt_.movePosition) - b->GetPosition()));
            if (rt_.moveRotation)
                b->SetAngularVelocity(WrapAngle(*rt_.moveRotation * Mathf::Deg2Rad - b->GetAngle()) / dt);
            b->SetAwake(true);
        }
        rt_.movePosition.reset();
        rt_.moveRotation.reset();
    }
    // Comes after the swept move so that MovePosition cannot drive a dynamic body along a frozen
    // axis.
    bool fx = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if ((fx || fy) && b->GetType() == b2_dynamicBody) {
        rt_.frozenPosition = U::FromB2(b->GetPosition());
        b2Vec2 v = b->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

void Rigidbody2D::PostStep() {
    b2Body* b = rt_.body;
    if (!b) return;
    // Must precede the freezing below, because the saved velocity may still have a part along a
    // frozen axis, which is then zeroed.
    if (rt_.restoreVelocity) {
        b->SetLinearVelocity(U::ToB2(rt_.savedVelocity));
        b->SetAngularVelocity(rt_.savedAngularVelocity);
        rt_.restoreVelocity = false;
    }
    bool fx = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionX);
    bool fy = HasConstraint(constraints_, RigidbodyConstraints2D::FreezePositionY);
    if ((fx || fy) && b->GetType() == b2_dynamicBody && b->IsEnabled()) {
        // Contacts and gravity may have moved a frozen coordinate: put it back.
        Vector2 p = U::FromB2(b->GetPosition());
        // Free axes keep the step's result: with x frozen, a body going from (2, 5) to (2.1, 4.8)
        // ends at (2, 4.8).
        Vector2 keep{fx ? rt_.frozenPosition.x : p.x, fy ? rt_.frozenPosition.y : p.y};
        if (keep.x != p.x || keep.y != p.y) b->SetTransform(U::ToB2(keep), b->GetAngle());
        b2Vec2 v = b->GetLinearVelocity();
        if (fx) v.x = 0;
        if (fy) v.y = 0;
        b->SetLinearVelocity(v);
    }
}

// x, y and the turn about z go back to the transform; z and the other rotation axes stay.
bool Rigidbody2D::WriteBack() {
    b2Body* b = rt_.body;
    if (!b || b->GetType() == b2_staticBody || !b->IsEnabled()) return false;
    Transform* t = transform();
    // A sleeping body has not moved, so it is skipped unless its transform has changed since the
    // last sync.
    if (!b->IsAwake() && t->version() == rt_.syncedVersion) return false;
    Vector2 bp = U::FromB2(b->GetPosition());
    Vector3 cur = t->position();
    Quaternion q = t->rotation();
    float da = WrapAngle(b->GetAngle() - PlanarAngle(q));
    bool turn = std::fabs(da) > kAngleTolerance;
    // Ten times finer than the teleport test in SyncFromTransform: a drift of 0.0005 is written
    // back, yet a leftover of that size is not mistaken for a move by the game.
    bool move = std::fabs(bp.x - cur.x) > kPositionTolerance * 0.1f || std::fabs(bp.y - cur.y) > kPositionTolerance * 0.1f;
    // Multiplying from the left turns about the world's z axis, which changes PlanarAngle by
    // exactly da and leaves any tilt alone.
    if (turn) t->set_rotation(Quaternion::AngleAxis(da * Mathf::Rad2Deg, Vector3::forward()) * q);
    if (move || turn) t->set_position({bp.x, bp.y, cur.z});
    return move || turn;
}

}  // namespace engine
