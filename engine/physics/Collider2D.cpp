#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {

using U = PhysicsUnits;

// A rebuilt fixture costs contact warm-starting, so float noise must not trigger one.
constexpr float kLinearTolerance = 1e-4f;
constexpr float kTranslationTolerance = 1e-3f;  // world units
constexpr float kPoseTolerance = 1e-3f;         // world units, for moving a static collider's body
constexpr float kAngleTolerance = 1e-6f;

// Whether the outline's map still matches the one its fixtures were built for. The linear part
// is compared relative to its size: an outline kept in small model units and shown thousands of
// times larger carries float noise far above any fixed tolerance, and a rebuild on every step
// would also cost it its swept path.
bool SameFrame(const Affine2& now, const Affine2& built) {
    const float size = std::fmax(std::fmax(1.0f, std::fmax(std::fabs(built.a), std::fabs(built.b))),
                                 std::fmax(std::fabs(built.c), std::fabs(built.d)));
    return now.NearlyEquals(built, kLinearTolerance * size, kTranslationTolerance);
}

}  // namespace

Collider2D::~Collider2D() {
    if (rt_.world) rt_.world->Forget(this);
}

void Collider2D::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider2D::OnDisable() {
    if (rt_.world) rt_.world->Remove(this);
}

void Collider2D::set_isTrigger(bool value) { isTrigger_ = value; }

void Collider2D::set_held(bool value) {
    if (held_ == value) return;
    held_ = value;
    ShapeChanged();  // onto the other body at the next sync
}

void Collider2D::set_offset(Vector2 value) {
    offset_ = value;
    ShapeChanged();
}

void Collider2D::set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> material) { material_ = std::move(material); }

Rigidbody2D* Collider2D::attachedRigidbody() const {
    if (!registered() || IsDestroyPending() || gameObject()->IsDestroyPending()) return nullptr;
    return FindBody();
}

Bounds Collider2D::bounds() const {
    Bounds b;
    if (!gameObject()) return b;
    Vector3 position = transform()->position();
    b.center = position;
    ShapeSet2D shapes;
    Affine2 world = WorldAffine();
    if (world.IsFinite()) AppendShapes(world, shapes);
    bool any = false;
    Vector2 lo, hi;
    auto add = [&](Vector2 p, float r) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(r)) return;
        Vector2 a{p.x - r, p.y - r}, c{p.x + r, p.y + r};
        lo = any ? Vector2::Min(lo, a) : a;
        hi = any ? Vector2::Max(hi, c) : c;
        any = true;
    };
    for (const auto& poly : shapes.polygons)
        for (Vector2 p : poly) add(p, 0);
    for (const auto& c : shapes.circles) add(c.center, c.radius);
    for (const auto& s : shapes.segments) {
        add(s.a, s.radius);
        add(s.b, s.radius);
    }
    if (any) b.SetMinMax({lo.x, lo.y, position.z}, {hi.x, hi.y, position.z});
    return b;
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    if (!rt_.world) return false;
    rt_.world->Sync();
    return Live() && TestPointOnFixtures(point);
}

bool Collider2D::Live() const {
    return rt_.world && rt_.inWorld && rt_.body && rt_.body->IsEnabled() && !IsDestroyPending() &&
           !gameObject()->IsDestroyPending();
}

bool Collider2D::TestPointOnFixtures(Vector2 point) const {
    b2Vec2 p = U::ToB2(point);
    for (const b2Fixture* f : rt_.fixtures)
        if (PhysicsWorld::FixtureContains(f, p)) return true;
    return false;
}

Rigidbody2D* Collider2D::FindBody() const {
    for (Transform* t = transform(); t; t = t->parent())
        for (const auto& c : t->gameObject()->components()) {
            // Rigidbody2D is final: a type match is the cast, at a fraction of its cost.
            if (typeid(*c) != typeid(Rigidbody2D)) continue;
            auto* rb = static_cast<Rigidbody2D*>(c.get());
            if (rb->registered() && !rb->IsDestroyPending()) return rb;
        }
    return nullptr;
}

Affine2 Collider2D::WorldAffine() const { return Affine2::FromMatrix(transform()->localToWorldMatrix()); }

void Collider2D::OwnPose(Vector2& position, float& angle) const {
    Vector3 p = transform()->position();
    position = {p.x, p.y};
    angle = PlanarAngle(transform()->rotation());
}

// ---------------------------------------------------------------- world side

void Collider2D::SyncToWorld(PhysicsWorld& world, bool structural) {
    if (IsDestroyPending() || gameObject()->IsDestroyPending()) {
        RemoveFromWorld();  // also a held one whose body went, which keeps fixtures on its own
        return;
    }
    uint64_t version = transform()->version();
    bool moved = version != rt_.syncedVersion;
    bool rebuild = !rt_.inWorld || shapeVersion_ != rt_.builtShapeVersion || isTrigger_ != rt_.builtTrigger;
    Rigidbody2D* rb = rt_.attachedRaw;
    if (moved || structural || !rt_.inWorld) {
        // The body it belongs to changes only with the tree above it (a new parent) or with the
        // bodies themselves (added, removed, going: all structural), so a posed part moving
        // under its fighter does not look for it again on every step.
        const uint64_t epoch = GameObject::hierarchyEpoch();
        if (structural || !rt_.inWorld || rt_.foundEpoch != epoch) {
            rt_.found = FindBody();
            rt_.foundEpoch = epoch;
        }
        Rigidbody2D* found = rt_.found;
        if (found != rb || (found && found->rt_.body != rt_.attachedBody)) {
            rebuild = true;
            rb = found;
        }
    }
    if (!rebuild && OnOwnBody(rb) && rt_.ownBody && rb) {
        // A held collider is on while its body is.
        bool on = rb->rt_.body->IsEnabled();
        if (rt_.ownBody->IsEnabled() != on) rt_.ownBody->SetEnabled(on);
    }
    if (!rebuild && moved) {
        if (OnOwnBody(rb)) {
            rebuild = !FollowOwnPose(world, rb);
        } else {
            const b2Body* b = rb->rt_.body;
            Affine2 frame = WorldAffine().InFrame(U::FromB2(b->GetPosition()), b->GetAngle());
            rebuild = !SameFrame(frame, rt_.built);
            // A trigger that moves against its body is being posed: it goes onto its own (it
            // weighs nothing and pushes nothing, so nothing else changes).
            if (rebuild && isTrigger_) rt_.autoHeld = true;
        }
    }
    if (rebuild)
        Build(world, rb);
    else
        UpdateSurface();
    rt_.syncedVersion = version;
}

// Moves the collider's own body to its pose; false when its outline changed in that frame (a
// new scale or shear), which needs new fixtures.
bool Collider2D::FollowOwnPose(PhysicsWorld& world, const Rigidbody2D* rb) {
    Vector2 p;
    float angle = 0;
    OwnPose(p, angle);
    Affine2 frame = WorldAffine().InFrame(p, angle);
    if (!SameFrame(frame, rt_.built)) return false;
    if (!rt_.ownBody || !std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) return true;
    Vector2 cur = U::FromB2(rt_.ownBody->GetPosition());
    if (std::fabs(cur.x - p.x) > kPoseTolerance || std::fabs(cur.y - p.y) > kPoseTolerance ||
        std::fabs(WrapAngle(rt_.ownBody->GetAngle() - angle)) > kAngleTolerance) {
        rt_.ownBody->SetTransform(U::ToB2(p), angle);
        if (rb)
            rt_.ownBody->SetAwake(true);  // an awake kinematic body wakes what it comes to touch
        else
            world.WakeAround(rt_.fixtures);
    }
    return true;
}

void Collider2D::Build(PhysicsWorld& world, Rigidbody2D* rb) {
    ClearFixtures(false);
    rt_.attachedRaw = rb;
    rt_.attached = rb;
    rt_.attachedBody = rb ? rb->rt_.body : nullptr;
    ++rt_.builds;
    Affine2 worldMap = WorldAffine();
    Affine2 frame;
    if (!OnOwnBody(rb)) {
        if (rt_.ownBody) {
            world.box2d().DestroyBody(rt_.ownBody);
            rt_.ownBody = nullptr;
        }
        rt_.body = rb->rt_.body;
        frame = worldMap.InFrame(U::FromB2(rt_.body->GetPosition()), rt_.body->GetAngle());
    } else {
        Vector2 p;
        float angle = 0;
        OwnPose(p, angle);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
            p = {};
            angle = 0;
        }
        b2BodyType type = rb ? b2_kinematicBody : b2_staticBody;
        if (!rt_.ownBody) {
            b2BodyDef def;
            def.type = type;
            def.position = U::ToB2(p);
            def.angle = angle;
            rt_.ownBody = world.box2d().CreateBody(&def);
        } else {
            if (rt_.ownBody->GetType() != type) rt_.ownBody->SetType(type);
            rt_.ownBody->SetTransform(U::ToB2(p), angle);
        }
        if (rb) rt_.ownBody->SetEnabled(rb->rt_.body->IsEnabled());
        rt_.body = rt_.ownBody;
        frame = worldMap.InFrame(p, angle);
    }

    ShapeSet2D shapes;
    if (frame.IsFinite())
        AppendShapes(frame, shapes);
    else
        shapes.rejected = true;

    rt_.layer = gameObject()->layer();
    rt_.friction = material_ ? material_->friction : PhysicsMaterial2D().friction;
    rt_.bounciness = material_ ? material_->bounciness : PhysicsMaterial2D().bounciness;
    b2FixtureDef def;
    def.friction = rt_.friction;
    def.restitution = rt_.bounciness;
    def.density = 0;  // set after creation: a dense fixture makes Box2D recompute the mass each time
    def.isSensor = isTrigger_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    const int skipped = Box2DShapes::Make(shapes, [&](const b2Shape& shape) {
        def.shape = &shape;
        b2Fixture* f = rt_.body->CreateFixture(&def);
        if (!isTrigger_) f->SetDensity(1.0f);  // triggers do not weigh
        rt_.fixtures.push_back(f);
    });
    if (shapes.rejected || skipped > 0) WarnUnusedParts();
    rt_.built = frame;
    rt_.builtShapeVersion = shapeVersion_;
    rt_.builtTrigger = isTrigger_;
    rt_.inWorld = true;
    if (rb && rt_.body == rb->rt_.body) rb->rt_.massDirty = true;
    if (rt_.body->GetType() == b2_staticBody)
        world.WakeAround(rt_.fixtures);  // a static body cannot wake what it now touches
    else
        rt_.body->SetAwake(true);
}

void Collider2D::WarnUnusedParts() {
    if (rt_.loggedBadShape) return;
    rt_.loggedBadShape = true;
    Log::Warning(std::string(TypeName()) + " on '" + gameObject()->name() +
                 "': part of its outline has fewer than 3 points, too little area or points that are not numbers; "
                 "that part takes no part in physics");
}

void Collider2D::ClearFixtures(bool bodyGoing) {
    if (!bodyGoing && rt_.body && !rt_.fixtures.empty()) {
        // Weightless first, so each removal's mass reset skips them.
        for (b2Fixture* f : rt_.fixtures) f->SetDensity(0);
        for (b2Fixture* f : rt_.fixtures) rt_.body->DestroyFixture(f);
        if (rt_.attachedRaw && rt_.attachedRaw->rt_.body == rt_.body) rt_.attachedRaw->rt_.massDirty = true;
    }
    rt_.fixtures.clear();
    if (bodyGoing) rt_.body = nullptr;
}

void Collider2D::RemoveFromWorld() {
    ClearFixtures(false);
    if (rt_.ownBody && rt_.world) rt_.world->box2d().DestroyBody(rt_.ownBody);
    rt_.ownBody = nullptr;
    rt_.body = nullptr;
    rt_.inWorld = false;
}

void Collider2D::UpdateSurface() {
    int layer = gameObject()->layer();
    if (layer != rt_.layer) {
        rt_.layer = layer;
        for (b2Fixture* f : rt_.fixtures) f->Refilter();
        if (rt_.world) rt_.world->AskForNewContacts();
        if (rt_.body && rt_.body->GetType() != b2_staticBody)
            rt_.body->SetAwake(true);
        else if (rt_.world)
            rt_.world->WakeAround(rt_.fixtures);
    }
    float friction = material_ ? material_->friction : PhysicsMaterial2D().friction;
    float bounciness = material_ ? material_->bounciness : PhysicsMaterial2D().bounciness;
    if (friction == rt_.friction && bounciness == rt_.bounciness) return;
    rt_.friction = friction;
    rt_.bounciness = bounciness;
    for (b2Fixture* f : rt_.fixtures) {
        f->SetFriction(friction);
        f->SetRestitution(bounciness);
    }
    if (!rt_.body) return;
    for (b2ContactEdge* e = rt_.body->GetContactList(); e; e = e->next) {
        b2Contact* c = e->contact;
        if (c->GetFixtureA()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this) ||
            c->GetFixtureB()->GetUserData().pointer == reinterpret_cast<uintptr_t>(this)) {
            c->ResetFriction();
            c->ResetRestitution();
        }
    }
}

}  // namespace engine
