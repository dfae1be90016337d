#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <functional>

#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
using U = PhysicsUnits;
}

// Notes the relative velocity of contacts as they begin, before the step resolves them.
struct ContactTracker::Listener : b2ContactListener {
    explicit Listener(ContactTracker& t) : tracker(t) {}
    void BeginContact(b2Contact* contact) override {
        Collider2D* ca = PhysicsWorld::ColliderOf(contact->GetFixtureA());
        Collider2D* cb = PhysicsWorld::ColliderOf(contact->GetFixtureB());
        if (!ca || !cb || ca == cb) return;
        Key key = KeyOf(ca, cb);
        if (tracker.beganVelocity_.count(key)) return;
        Vector2 va = U::FromB2(contact->GetFixtureA()->GetBody()->GetLinearVelocity());
        Vector2 vb = U::FromB2(contact->GetFixtureB()->GetBody()->GetLinearVelocity());
        bool aFirst = ca->order() < cb->order();
        tracker.beganVelocity_[key] = aFirst ? vb - va : va - vb;
    }
    ContactTracker& tracker;
};

ContactTracker::ContactTracker(PhysicsWorld& world) : world_(world), listener_(std::make_unique<Listener>(*this)) {}
ContactTracker::~ContactTracker() = default;

b2ContactListener* ContactTracker::listener() { return listener_.get(); }

ContactTracker::Key ContactTracker::KeyOf(const Collider2D* x, const Collider2D* y) {
    uint64_t ox = x->order(), oy = y->order();
    return ox < oy ? Key{ox, oy} : Key{oy, ox};
}

ContactTracker::Pair ContactTracker::MakePair(Collider2D* x, Collider2D* y) {
    Pair p;
    bool xFirst = x->order() < y->order();
    p.a = xFirst ? x : y;
    p.b = xFirst ? y : x;
    return p;
}

namespace {
// One body, or one object for colliders without a body: parts of one thing never meet.
bool SameOwner(const Collider2D* x, const Collider2D* y, Rigidbody2D* rx, Rigidbody2D* ry) {
    if (rx || ry) return rx == ry;
    return x->gameObject() == y->gameObject();
}

struct OverlapQuery : b2QueryCallback {
    std::function<bool(b2Fixture*)> report;
    bool ReportFixture(b2Fixture* f) override { return report(f); }
};
}  // namespace

void ContactTracker::TriggerPass(std::map<Key, Pair>& out) {
    b2World& w = world_.box2d();
    OverlapQuery query;
    for (Collider2D* t : world_.colliders()) {
        if (!t->isTrigger_ || !t->Live()) continue;
        for (b2Fixture* f : t->rt_.fixtures) {
            query.report = [&](b2Fixture* g) {
                Collider2D* c = PhysicsWorld::ColliderOf(g);
                if (!c || c == t || !c->Live()) return true;
                Key key = KeyOf(t, c);
                if (out.count(key)) return true;
                if (!world_.LayersCollide(t->rt_.layer, c->rt_.layer)) return true;
                if (SameOwner(t, c, t->rt_.attachedRaw, c->rt_.attachedRaw)) return true;
                if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, f->GetBody()->GetTransform(), g->GetBody()->GetTransform()))
                    out.emplace(key, MakePair(t, c));
                return true;
            };
            w.QueryAABB(&query, f->GetAABB(0));
        }
    }
}

void ContactTracker::CollisionPass(std::map<Key, Pair>& out) {
    for (b2Contact* ct = world_.box2d().GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = PhysicsWorld::ColliderOf(fa);
        Collider2D* cb = PhysicsWorld::ColliderOf(fb);
        if (!ca || !cb || ca == cb || !ca->Live() || !cb->Live()) continue;
        auto [it, inserted] = out.try_emplace(KeyOf(ca, cb), MakePair(ca, cb));
        Pair& p = it->second;
        bool flip = p.a != ca;
        if (inserted) {
            Vector2 va = U::FromB2(fa->GetBody()->GetLinearVelocity());
            Vector2 vb = U::FromB2(fb->GetBody()->GetLinearVelocity());
            p.relativeVelocity = flip ? va - vb : vb - va;
        }
        b2WorldManifold wm;
        ct->GetWorldManifold(&wm);
        Vector2 n{wm.normal.x, wm.normal.y};
        if (flip) n = -n;
        int count = ct->GetManifold()->pointCount;
        for (int i = 0; i < count; ++i) p.contacts.push_back({U::FromB2(wm.points[i]), n});
    }
}

void ContactTracker::Compare(std::map<Key, Pair>& old, std::map<Key, Pair>& now, Kind enter, Kind stay, Kind exit,
                             std::vector<Event>& exits, std::vector<Event>& enters, std::vector<Event>& stays) {
    auto make = [](Kind kind, const Key& key, Pair& p) {
        Event e;
        e.kind = kind;
        e.key = key;
        e.a = p.a;
        e.b = p.b;
        return e;
    };
    auto o = old.begin();
    for (auto& [key, pair] : now) {
        while (o != old.end() && o->first < key) exits.push_back(make(exit, o->first, o->second)), ++o;
        bool existed = o != old.end() && o->first == key;
        if (existed) ++o;
        Event e = make(existed ? stay : enter, key, pair);
        e.contacts = pair.contacts;
        e.relativeVelocity = pair.relativeVelocity;
        if (!existed) {
            auto began = beganVelocity_.find(key);
            if (began != beganVelocity_.end()) e.relativeVelocity = began->second;
        }
        (existed ? stays : enters).push_back(std::move(e));
    }
    for (; o != old.end(); ++o) exits.push_back(make(exit, o->first, o->second));
    old.swap(now);
}

void ContactTracker::AfterStep() {
    std::map<Key, Pair> collisions, triggers;
    CollisionPass(collisions);
    TriggerPass(triggers);
    std::vector<Event> ce, cn, cs, te, tn, ts;
    Compare(collisions_, collisions, Kind::CollisionEnter, Kind::CollisionStay, Kind::CollisionExit, ce, cn, cs);
    Compare(triggers_, triggers, Kind::TriggerEnter, Kind::TriggerStay, Kind::TriggerExit, te, tn, ts);
    beganVelocity_.clear();
    for (auto* list : {&ce, &cn, &cs, &te, &tn, &ts})
        for (Event& e : *list) queue_.push_back(std::move(e));
    Drain();
}

void ContactTracker::ColliderLeaving(Collider2D* c) {
    for (auto* pairs : {&collisions_, &triggers_}) {
        Kind kind = pairs == &collisions_ ? Kind::CollisionExit : Kind::TriggerExit;
        for (auto it = pairs->begin(); it != pairs->end();) {
            if (it->second.a == c || it->second.b == c) {
                Event e;
                e.kind = kind;
                e.key = it->first;
                e.a = it->second.a;
                e.b = it->second.b;
                queue_.push_back(std::move(e));
                it = pairs->erase(it);
            } else {
                ++it;
            }
        }
    }
    Drain();
}

void ContactTracker::Forget(Collider2D* c) {
    for (auto* pairs : {&collisions_, &triggers_})
        for (auto it = pairs->begin(); it != pairs->end();)
            it = (it->second.a == c || it->second.b == c) ? pairs->erase(it) : std::next(it);
}

void ContactTracker::Drain() {
    if (dispatching_) return;
    dispatching_ = true;
    while (queueHead_ < queue_.size()) {
        Event e = std::move(queue_[queueHead_++]);
        Dispatch(e);
    }
    queue_.clear();
    queueHead_ = 0;
    dispatching_ = false;
}

// Every contact found in the step is reported, even when an earlier callback of the same batch
// has switched one of its colliders off (its exit follows); only freed colliders are skipped.
void ContactTracker::Dispatch(const Event& e) {
    Collider2D* a = e.a.get();
    Collider2D* b = e.b.get();
    if (!a || !b) return;
    Deliver(e, a, b, true);
    // The first side's callbacks may have freed the other (a scene loaded outside a frame).
    a = e.a.get();
    b = e.b.get();
    if (a && b) Deliver(e, b, a, false);
}

void ContactTracker::Deliver(const Event& e, Collider2D* self, Collider2D* other, bool selfIsA) {
    GameObject* go = self->gameObject();
    Rigidbody2D* rb = self->rt_.attached.get();
    GameObject* rbObject = rb ? rb->gameObject() : nullptr;
    std::vector<RefBase> targets;
    for (GameObject* target : {go, rbObject == go ? nullptr : rbObject}) {
        if (!target || target->IsDestroyPending() || !target->activeInHierarchy()) continue;
        for (const auto& c : target->components()) targets.emplace_back(c.get());
    }
    if (targets.empty()) return;
    Collision2D collision;
    bool isCollision = e.kind == Kind::CollisionEnter || e.kind == Kind::CollisionStay || e.kind == Kind::CollisionExit;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = other->rt_.attached.get();
        collision.gameObject = other->gameObject();
        collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
        collision.contacts.reserve(e.contacts.size());
        for (const ContactPoint2D& cp : e.contacts) collision.contacts.push_back({cp.point, selfIsA ? -cp.normal : cp.normal});
    }
    for (RefBase& ref : targets) {
        auto* c = static_cast<Component*>(ref.GetObject());
        if (!c || c->IsDestroyPending() || !c->isActiveAndEnabled()) continue;
        switch (e.kind) {
            case Kind::CollisionEnter: c->OnCollisionEnter2D(collision); break;
            case Kind::CollisionStay: c->OnCollisionStay2D(collision); break;
            case Kind::CollisionExit: c->OnCollisionExit2D(collision); break;
            case Kind::TriggerEnter: c->OnTriggerEnter2D(other); break;
            case Kind::TriggerStay: c->OnTriggerStay2D(other); break;
            case Kind::TriggerExit: c->OnTriggerExit2D(other); break;
        }
    }
}

}  // namespace engine
