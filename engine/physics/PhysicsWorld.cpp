#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ContactTracker.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TargetJoint2D.h"

namespace engine {

namespace {
using U = PhysicsUnits;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <class T>
void EraseValue(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
}  // namespace

// Box2D's filter and destruction callbacks.
struct PhysicsWorld::Listeners : b2ContactFilter, b2DestructionListener {
    explicit Listeners(PhysicsWorld& w) : world(w) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override { return world.FilterSolid(a, b); }
    void SayGoodbye(b2Joint* joint) override { PhysicsWorld::JointGone(joint); }
    void SayGoodbye(b2Fixture*) override {}
    PhysicsWorld& world;
};

PhysicsWorld::PhysicsWorld() {
    world_ = std::make_unique<b2World>(U::ToB2(gravity_));
    listeners_ = std::make_unique<Listeners>(*this);
    world_->SetContactFilter(listeners_.get());
    world_->SetDestructionListener(listeners_.get());
    contacts_ = std::make_unique<ContactTracker>(*this);
    world_->SetContactListener(contacts_->listener());
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    // Freed with the engine's hooks at reset: no removal here (the engine may be a new one by then).
    Engine::Get().AddHook(FramePhase::Physics, HookOrder::PhysicsStep, [this] { FixedStep(); });
    Engine::Get().AddHook(FramePhase::Contacts, HookOrder::Contacts, [this] { ReportContacts(); });
}

PhysicsWorld::~PhysicsWorld() {
    // Components are freed before modules; whatever is still listed is alive and must forget us.
    for (Rigidbody2D* rb : bodies_) {
        rb->rt_.world = nullptr;
        rb->rt_.body = nullptr;
    }
    for (Collider2D* c : colliders_) {
        c->rt_.world = nullptr;
        c->rt_.body = c->rt_.ownBody = nullptr;
        c->rt_.fixtures.clear();
        c->rt_.inWorld = false;
    }
    for (TargetJoint2D* j : joints_) {
        j->rt_.world = nullptr;
        j->rt_.joint = nullptr;
    }
    for (Collider* c : colliders3D_) c->world_ = nullptr;
}

PhysicsWorld& PhysicsWorld::Get() { return Engine::Get().Module<PhysicsWorld>(); }
PhysicsWorld* PhysicsWorld::Find() { return Engine::Get().FindModule<PhysicsWorld>(); }

void PhysicsWorld::set_gravity(Vector2 value) {
    if (!std::isfinite(value.x) || !std::isfinite(value.y)) {
        Log::Error("Physics2D.gravity: the value is not a number; ignored");
        return;
    }
    gravity_ = value;
    world_->SetGravity(U::ToB2(value));
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
}

namespace {
bool ValidLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(std::string("Physics2D.") + what + ": layer " + std::to_string(layer) + " is outside 0..31");
    return false;
}
}  // namespace

void PhysicsWorld::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!ValidLayer(a, "IgnoreLayerCollision") || !ValidLayer(b, "IgnoreLayerCollision")) return;
    uint32_t bitB = 1u << b, bitA = 1u << a;
    uint32_t oldA = ignore_[static_cast<size_t>(a)];
    if (ignore) {
        ignore_[static_cast<size_t>(a)] |= bitB;
        ignore_[static_cast<size_t>(b)] |= bitA;
    } else {
        ignore_[static_cast<size_t>(a)] &= ~bitB;
        ignore_[static_cast<size_t>(b)] &= ~bitA;
    }
    if (ignore_[static_cast<size_t>(a)] != oldA) refilter_ = true;
}

bool PhysicsWorld::GetIgnoreLayerCollision(int a, int b) const {
    if (!ValidLayer(a, "GetIgnoreLayerCollision") || !ValidLayer(b, "GetIgnoreLayerCollision")) return false;
    return (ignore_[static_cast<size_t>(a)] & (1u << b)) != 0;
}

bool PhysicsWorld::FilterSolid(const b2Fixture* a, const b2Fixture* b) const {
    if (a->IsSensor() || b->IsSensor()) return false;  // triggers go through our own overlap pass
    const Collider2D* ca = ColliderOf(a);
    const Collider2D* cb = ColliderOf(b);
    if (!ca || !cb) return true;
    // A held collider is on a body of its own but is still part of its Rigidbody2D.
    if (ca->rt_.attachedRaw && ca->rt_.attachedRaw == cb->rt_.attachedRaw) return false;
    return LayersCollide(ca->rt_.layer, cb->rt_.layer);
}

void PhysicsWorld::JointGone(b2Joint* joint) {
    if (auto* j = reinterpret_cast<TargetJoint2D*>(joint->GetUserData().pointer)) {
        j->rt_.joint = nullptr;
        j->rt_.body = nullptr;
    }
}

Collider2D* PhysicsWorld::ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

bool PhysicsWorld::FixtureContains(const b2Fixture* f, const b2Vec2& point) {
    return Box2DShapes::Contains(*f->GetShape(), f->GetBody()->GetTransform(), point);
}

namespace {
struct WakeQuery : b2QueryCallback {
    bool ReportFixture(b2Fixture* f) override {
        b2Body* b = f->GetBody();
        if (b->GetType() == b2_dynamicBody && !b->IsAwake()) b->SetAwake(true);
        return true;
    }
};
}  // namespace

void PhysicsWorld::WakeAround(const std::vector<b2Fixture*>& fixtures) {
    if (fixtures.empty()) return;
    b2AABB box = fixtures.front()->GetAABB(0);
    for (const b2Fixture* f : fixtures) box.Combine(f->GetAABB(0));
    WakeQuery q;
    world_->QueryAABB(&q, box);
}

void PhysicsWorld::AskForNewContacts() {
    // Teleporting a body flags the world's new-contact search; the ground has no fixtures to move.
    ground_->SetTransform(ground_->GetPosition(), ground_->GetAngle());
}

void PhysicsWorld::WakeAround(const b2Body* body) {
    std::vector<b2Fixture*> fixtures;
    for (const b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) fixtures.push_back(const_cast<b2Fixture*>(f));
    WakeAround(fixtures);
}

// ---------------------------------------------------------------- registration

void PhysicsWorld::Add(Rigidbody2D* rb) {
    if (rb->rt_.world) return;
    rb->rt_.world = this;
    bodies_.push_back(rb);
    BodiesChanged();
}

void PhysicsWorld::Remove(Rigidbody2D* rb) {
    if (rb->rt_.world != this) return;
    DetachBody(rb);
    EraseValue(bodies_, rb);
    rb->rt_.world = nullptr;
    BodiesChanged();
}

// The body goes: its colliders lose their fixtures (to find a new owner at the next sync) and
// its joints go first, so nothing keeps a pointer into it.
void PhysicsWorld::DetachBody(Rigidbody2D* rb) {
    if (!rb->rt_.body) return;
    for (Collider2D* c : colliders_)
        if (c->rt_.attachedRaw == rb) {
            if (c->rt_.body == rb->rt_.body) c->ClearFixtures(true);
            c->rt_.inWorld = false;  // a held one keeps its own body, to be rebuilt as static or held by another
            c->rt_.attachedRaw = nullptr;
            c->rt_.attachedBody = nullptr;
        }
    for (TargetJoint2D* j : joints_)
        if (j->rt_.body == rb) j->DestroyJoint();
    rb->DestroyBody();
    BodiesChanged();
}

void PhysicsWorld::Add(Collider2D* c) {
    if (c->rt_.world) return;
    c->rt_.world = this;
    colliders_.push_back(c);
}

void PhysicsWorld::Remove(Collider2D* c) {
    if (c->rt_.world != this) return;
    c->RemoveFromWorld();
    EraseValue(colliders_, c);
    c->rt_.world = nullptr;
    contacts_->ColliderLeaving(c);
}

void PhysicsWorld::Forget(Collider2D* c) {
    if (c->rt_.world != this) return;
    // No transform or object access here: the collider's object may be half freed.
    c->ClearFixtures(false);
    if (c->rt_.ownBody) world_->DestroyBody(c->rt_.ownBody);
    c->rt_.ownBody = c->rt_.body = nullptr;
    c->rt_.inWorld = false;
    EraseValue(colliders_, c);
    c->rt_.world = nullptr;
    contacts_->Forget(c);
}

void PhysicsWorld::Add(TargetJoint2D* j) {
    if (j->rt_.world) return;
    j->rt_.world = this;
    joints_.push_back(j);
}

void PhysicsWorld::Remove(TargetJoint2D* j) {
    if (j->rt_.world != this) return;
    j->DestroyJoint();
    EraseValue(joints_, j);
    j->rt_.world = nullptr;
}

void PhysicsWorld::Add(Collider* c) {
    if (c->world_) return;
    c->world_ = this;
    colliders3D_.push_back(c);
}

void PhysicsWorld::Remove(Collider* c) {
    if (c->world_ != this) return;
    EraseValue(colliders3D_, c);
    c->world_ = nullptr;
}

// ---------------------------------------------------------------- sync and step

void PhysicsWorld::Sync() {
    if (syncing_) return;
    syncing_ = true;
    for (Rigidbody2D* rb : bodies_) {
        if (rb->IsDestroyPending() || rb->gameObject()->IsDestroyPending()) {
            if (rb->rt_.body) DetachBody(rb);  // leaves queries at once, before the end of the frame
            continue;
        }
        if (!rb->rt_.body) {
            rb->CreateBody(*this);
            BodiesChanged();
        } else {
            rb->SyncFromTransform();
        }
    }
    bool structural = structural_;
    structural_ = false;
    for (Collider2D* c : colliders_) c->SyncToWorld(*this, structural);
    if (refilter_) {
        refilter_ = false;
        for (Collider2D* c : colliders_)
            for (b2Fixture* f : c->rt_.fixtures) f->Refilter();
        AskForNewContacts();
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
            if (b->GetType() == b2_dynamicBody) b->SetAwake(true);
    }
    for (Rigidbody2D* rb : bodies_)
        if (rb->rt_.massDirty) rb->ApplyMass();
    for (TargetJoint2D* j : joints_) j->SyncToWorld(*this);
    syncing_ = false;
}

void PhysicsWorld::FixedStep() {
    float dt = Engine::Get().fixedDeltaTime();
    Sync();
    for (Rigidbody2D* rb : bodies_) rb->PreStep(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    for (Rigidbody2D* rb : bodies_) rb->PostStep();
    WriteBackAll();
}

void PhysicsWorld::ReportContacts() { contacts_->AfterStep(); }

void PhysicsWorld::WriteBackAll() {
    // Parents before children: writing a parent moves its children's transforms, and a child
    // body then puts its own pose back. The order holds until the tree or the bodies change.
    const uint64_t epoch = GameObject::hierarchyEpoch();
    if (writeOrderEpoch_ != epoch || writeOrderBodies_ != bodiesVersion_) {
        writeOrderEpoch_ = epoch;
        writeOrderBodies_ = bodiesVersion_;
        std::vector<std::pair<int, Rigidbody2D*>> order;
        order.reserve(bodies_.size());
        for (Rigidbody2D* rb : bodies_) {
            if (!rb->rt_.body) continue;
            int depth = 0;
            for (const Transform* t = rb->transform(); t->parent(); t = t->parent()) ++depth;
            order.emplace_back(depth, rb);
        }
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        writeOrder_.clear();
        for (auto& [depth, rb] : order) writeOrder_.push_back(rb);
    }
    for (Rigidbody2D* rb : writeOrder_) rb->WriteBack();
    // What moved here moved with its body: nothing for the next sync to redo.
    for (Rigidbody2D* rb : bodies_) rb->rt_.syncedVersion = rb->transform()->version();
    // Held colliders are on bodies of their own: they follow what their body's move did to them
    // now, so the contacts of this step see them where they are.
    for (Collider2D* c : colliders_) {
        if (!c->rt_.inWorld) continue;
        if (c->OnOwnBody(c->rt_.attachedRaw) && c->rt_.attachedRaw)
            c->SyncToWorld(*this, false);
        else
            c->rt_.syncedVersion = c->transform()->version();
    }
}

}  // namespace engine
