#include "engine/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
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
constexpr float kMaxSweepTranslation = 2.0f;       // metres a step: farther is a jump, not a swing
constexpr float kMaxSweepTurn = 0.5f * b2_pi;      // radians a step
constexpr int kMaxSubSteps = 32;

}  // namespace

// Along a path, `s` of the way from its start to `to` (its end).
b2Transform ContactTracker::Lerp(const Path& a, const b2Transform& to, float s) {
    b2Transform x;
    x.p = (1.0f - s) * a.from.p + s * to.p;
    float angle = a.fromAngle + s * a.turn;
    x.q.Set(angle);
    return x;
}

namespace {

// The width of a shape at its thinnest (metres), to size the sub-steps by.
float Thickness(const b2Shape* shape) {
    switch (shape->GetType()) {
        case b2Shape::e_circle: return 2.0f * shape->m_radius;
        case b2Shape::e_polygon: {
            const auto* p = static_cast<const b2PolygonShape*>(shape);
            float inner = FLT_MAX;
            for (int i = 0; i < p->m_count; ++i) inner = std::min(inner, b2Dot(p->m_normals[i], p->m_vertices[i] - p->m_centroid));
            return 2.0f * inner + 2.0f * p->m_radius;
        }
        default: return 2.0f * shape->m_radius;
    }
}

// How far the shape's farthest point travels along the path to `to`, at most (metres).
float Travel(const b2Fixture* f, const b2Transform& from, float turn, const b2Transform& to) {
    b2AABB box = f->GetAABB(0);
    b2Vec2 c = to.p;
    float reach = 0;
    for (b2Vec2 corner : {box.lowerBound, box.upperBound, b2Vec2(box.lowerBound.x, box.upperBound.y),
                          b2Vec2(box.upperBound.x, box.lowerBound.y)})
        reach = std::max(reach, b2Distance(corner, c));
    return b2Distance(from.p, to.p) + std::fabs(turn) * reach;
}

b2AABB SweptBox(const b2Fixture* f, const b2Transform* from) {
    b2AABB box;
    f->GetShape()->ComputeAABB(&box, f->GetBody()->GetTransform(), 0);
    if (from) {
        b2AABB before;
        f->GetShape()->ComputeAABB(&before, *from, 0);
        box.Combine(before);
    }
    return box;
}
}  // namespace

// The path to sweep since the last pass (`nowAngle`: the body's angle now): false when the
// collider did not move, is new, was rebuilt or jumped.
bool ContactTracker::PathOf(const Collider2D* c, float nowAngle, Path& path) const {
    const auto& rt = c->rt_;
    if (rt.poseStamp == 0 || rt.poseStamp + 1 != pass_ || rt.poseBody != rt.body || rt.poseBuilds != rt.builds) return false;
    const b2Transform& now = rt.body->GetTransform();
    b2Transform was(b2Vec2(rt.poseX, rt.poseY), b2Rot(rt.poseAngle));
    const float wasAngle = was.q.GetAngle();
    if (was.p.x == now.p.x && was.p.y == now.p.y && std::fabs(WrapAngle(wasAngle - nowAngle)) < 1e-7f) return false;
    const float turn = WrapAngle(nowAngle - wasAngle);
    if ((b2Distance(was.p, now.p) > kMaxSweepTranslation && !c->sweepsLongPaths_) || std::fabs(turn) > kMaxSweepTurn)
        return false;
    path = {was, wasAngle, turn};
    return true;
}

const ContactTracker::Path* ContactTracker::PathStart(const Collider2D* c) const {
    return c->rt_.pathStamp == pass_ ? &paths_[c->rt_.pathIndex] : nullptr;
}

bool ContactTracker::Has(const PairList& pairs, const Key& key) {
    auto it = std::lower_bound(pairs.begin(), pairs.end(), key, [](const auto& p, const Key& k) { return p.first < k; });
    return it != pairs.end() && it->first == key;
}

// Whether two fixtures overlap now or, when `sweep`, anywhere between their poses of the last
// pass (`tFrom`, `cFrom`; null for one that stood still) and now.
bool ContactTracker::Meets(b2Fixture* f, const Path* tFrom, b2Fixture* g, const Path* cFrom, bool sweep) const {
    const b2Transform& tNow = f->GetBody()->GetTransform();
    const b2Transform& cNow = g->GetBody()->GetTransform();
    if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, tNow, cNow)) return true;
    if (!sweep || (!tFrom && !cFrom)) return false;
    if (!b2TestOverlap(SweptBox(f, tFrom ? &tFrom->from : nullptr), SweptBox(g, cFrom ? &cFrom->from : nullptr))) return false;
    float travel = (tFrom ? Travel(f, tFrom->from, tFrom->turn, tNow) : 0.0f) + (cFrom ? Travel(g, cFrom->from, cFrom->turn, cNow) : 0.0f);
    // Neither passes the other unseen while a sub-step moves them less than their widths together.
    float width = std::max(Thickness(f->GetShape()) + Thickness(g->GetShape()), b2_linearSlop);
    int steps = std::clamp(static_cast<int>(std::ceil(travel / (0.75f * width))), 1, kMaxSubSteps);
    b2Transform tx = tNow, cx = cNow;
    for (int i = 1; i < steps; ++i) {
        float s = static_cast<float>(i) / static_cast<float>(steps);
        if (tFrom) tx = Lerp(*tFrom, tNow, s);
        if (cFrom) cx = Lerp(*cFrom, cNow, s);
        if (b2TestOverlap(f->GetShape(), 0, g->GetShape(), 0, tx, cx)) return true;
    }
    return false;
}

// One body, or one object for colliders without a body: parts of one thing never meet.
const void* ContactTracker::OwnerOf(const Collider2D* c) {
    if (c->rt_.attachedRaw) return c->rt_.attachedRaw;
    return c->gameObject();
}

// Every fixture box of a searching collider against every live fixture's broad-phase box, by a
// sweep along x over both lists sorted by their left edges: each overlapping pair is met once,
// when the later-starting one comes, against the boxes still open on the other side.
void ContactTracker::FindCandidates() {
    auto byLeft = [](const Box& x, const Box& y) { return x.box.lowerBound.x < y.box.lowerBound.x; };
    std::sort(searchBoxes_.begin(), searchBoxes_.end(), byLeft);
    std::sort(liveBoxes_.begin(), liveBoxes_.end(), byLeft);
    auto test = [&](const Box& s, const Box& e) {
        // Parts of one thing first: most boxes that overlap are a fighter's own.
        if (s.owner == e.owner || (!s.collider->isTrigger_ && !e.collider->isTrigger_)) return;
        if (!b2TestOverlap(s.box, e.box)) return;
        Collider2D* self = s.collider;
        Collider2D* c = e.collider;
        if (!world_.LayersCollide(self->rt_.layer, c->rt_.layer)) return;
        candidates_.push_back(self->isTrigger_ ? Candidate{s.fixture, e.fixture} : Candidate{e.fixture, s.fixture});
    };
    // Tests x against the open boxes of the other side, dropping those that end left of it
    // (they meet nothing that starts later); the order of the open ones does not matter.
    auto against = [&](std::vector<const Box*>& open, const Box& x, bool xSearches) {
        const float left = x.box.lowerBound.x;
        for (size_t k = 0; k < open.size();) {
            if (open[k]->box.upperBound.x < left) {
                open[k] = open.back();
                open.pop_back();
                continue;
            }
            if (xSearches)
                test(x, *open[k]);
            else
                test(*open[k], x);
            ++k;
        }
    };
    openSearch_.clear();
    openLive_.clear();
    size_t i = 0, j = 0;
    while (i < searchBoxes_.size() || j < liveBoxes_.size()) {
        if (j == liveBoxes_.size() || (i < searchBoxes_.size() && searchBoxes_[i].box.lowerBound.x <= liveBoxes_[j].box.lowerBound.x)) {
            const Box& s = searchBoxes_[i++];
            against(openLive_, s, true);
            openSearch_.push_back(&s);
        } else {
            const Box& e = liveBoxes_[j++];
            against(openSearch_, e, false);
            openLive_.push_back(&e);
        }
    }
}

void ContactTracker::TriggerPass(PairList& out) {
    ++pass_;
    paths_.clear();
    live_.clear();
    liveBoxes_.clear();
    searchBoxes_.clear();
    bool anyTrigger = false;
    for (Collider2D* c : world_.colliders()) {
        if (!c->Live()) continue;
        anyTrigger = anyTrigger || c->isTrigger_;
        const float angle = c->rt_.body->GetTransform().q.GetAngle();
        live_.push_back({c, angle});
        Path path;
        if (PathOf(c, angle, path)) {
            c->rt_.pathStamp = pass_;
            c->rt_.pathIndex = paths_.size();
            paths_.push_back(path);
        }
        for (b2Fixture* f : c->rt_.fixtures) liveBoxes_.push_back({f->GetAABB(0), f, c, OwnerOf(c)});
    }
    // Candidates: every trigger against what lies along its path, then every other moving
    // collider against the triggers along its own path (which a trigger's search cannot see).
    // A searching fixture's box covers its path; the others' are their broad-phase boxes.
    candidates_.clear();
    if (anyTrigger) {
        for (const LivePose& live : live_) {
            Collider2D* c = live.collider;
            const Path* path = PathStart(c);
            if (!c->isTrigger_ && !path) continue;
            for (b2Fixture* f : c->rt_.fixtures)
                searchBoxes_.push_back({path ? SweptBox(f, &path->from) : f->GetAABB(0), f, c, OwnerOf(c)});
        }
        FindCandidates();
    }
    std::sort(candidates_.begin(), candidates_.end());
    candidates_.erase(std::unique(candidates_.begin(), candidates_.end()), candidates_.end());
    for (const Candidate& cand : candidates_) {
        Collider2D* t = PhysicsWorld::ColliderOf(cand.f);
        Collider2D* c = PhysicsWorld::ColliderOf(cand.g);
        Key key = KeyOf(t, c);
        if (std::find_if(out.begin(), out.end(), [&](const auto& p) { return p.first == key; }) != out.end()) continue;
        // A pair that met last step meets now only where it stands (its exit is not put off).
        bool sweep = !Has(triggers_, key);
        if (Meets(cand.f, PathStart(t), cand.g, PathStart(c), sweep)) out.emplace_back(key, MakePair(t, c));
    }
    std::sort(out.begin(), out.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
    RememberPoses();
}

void ContactTracker::RememberPoses() {
    for (const LivePose& live : live_) {
        auto& rt = live.collider->rt_;
        const b2Transform& xf = rt.body->GetTransform();
        rt.poseStamp = pass_;
        rt.poseBody = rt.body;
        rt.poseBuilds = rt.builds;
        rt.poseX = xf.p.x;
        rt.poseY = xf.p.y;
        rt.poseAngle = live.angle;
    }
}

void ContactTracker::CollisionPass(PairList& out) {
    // Every touching contact in Box2D's list order, then gathered per collider pair (stable, so
    // a pair's points keep that order and its velocity is its first contact's).
    touches_.clear();
    for (b2Contact* ct = world_.box2d().GetContactList(); ct; ct = ct->GetNext()) {
        if (!ct->IsTouching() || !ct->IsEnabled()) continue;
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        if (fa->IsSensor() || fb->IsSensor()) continue;
        Collider2D* ca = PhysicsWorld::ColliderOf(fa);
        Collider2D* cb = PhysicsWorld::ColliderOf(fb);
        if (!ca || !cb || ca == cb || !ca->Live() || !cb->Live()) continue;
        touches_.push_back({KeyOf(ca, cb), ct});
    }
    std::stable_sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) { return x.key < y.key; });
    for (const auto& [key, ct] : touches_) {
        b2Fixture* fa = ct->GetFixtureA();
        b2Fixture* fb = ct->GetFixtureB();
        Collider2D* ca = PhysicsWorld::ColliderOf(fa);
        Collider2D* cb = PhysicsWorld::ColliderOf(fb);
        bool inserted = out.empty() || !(out.back().first == key);
        if (inserted) out.emplace_back(key, MakePair(ca, cb));
        Pair& p = out.back().second;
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

// `found` gets the exits, enters and stays (in that order of its three lists) as the pairs'
// colliders; the handles are made once, as they are queued.
void ContactTracker::Compare(PairList& old, PairList& now, Kind enter, Kind stay, Kind exit, std::vector<Found>* found) {
    auto o = old.begin();
    for (auto& [key, pair] : now) {
        while (o != old.end() && o->first < key) found[0].push_back({exit, o->first, o->second.a, o->second.b, {}, {}}), ++o;
        bool existed = o != old.end() && o->first == key;
        if (existed) ++o;
        Vector2 relativeVelocity = pair.relativeVelocity;
        if (!existed) {
            auto began = beganVelocity_.find(key);
            if (began != beganVelocity_.end()) relativeVelocity = began->second;
        }
        // The kept pair needs only its colliders.
        found[existed ? 2 : 1].push_back({existed ? stay : enter, key, pair.a, pair.b, std::move(pair.contacts), relativeVelocity});
    }
    for (; o != old.end(); ++o) found[0].push_back({exit, o->first, o->second.a, o->second.b, {}, {}});
    old.swap(now);
}

void ContactTracker::AfterStep() {
    collisionsNow_.clear();
    triggersNow_.clear();
    CollisionPass(collisionsNow_);
    TriggerPass(triggersNow_);
    for (auto& list : found_) list.clear();
    Compare(collisions_, collisionsNow_, Kind::CollisionEnter, Kind::CollisionStay, Kind::CollisionExit, &found_[0]);
    Compare(triggers_, triggersNow_, Kind::TriggerEnter, Kind::TriggerStay, Kind::TriggerExit, &found_[3]);
    beganVelocity_.clear();
    for (auto& list : found_)
        for (Found& f : list) {
            Event& e = queue_.emplace_back();
            e.kind = f.kind;
            e.key = f.key;
            e.a = f.a;
            e.b = f.b;
            e.contacts = std::move(f.contacts);
            e.relativeVelocity = f.relativeVelocity;
        }
    Drain();
}

void ContactTracker::ColliderLeaving(Collider2D* c) {
    for (auto* pairs : {&collisions_, &triggers_}) {
        Kind kind = pairs == &collisions_ ? Kind::CollisionExit : Kind::TriggerExit;
        auto leaving = [c](const auto& p) { return p.second.a == c || p.second.b == c; };
        for (auto& [key, pair] : *pairs) {
            if (!leaving(std::pair<const Key&, const Pair&>(key, pair))) continue;
            Event e;
            e.kind = kind;
            e.key = key;
            e.a = pair.a;
            e.b = pair.b;
            queue_.push_back(std::move(e));
        }
        pairs->erase(std::remove_if(pairs->begin(), pairs->end(), leaving), pairs->end());
    }
    Drain();
}

void ContactTracker::Forget(Collider2D* c) {
    for (auto* pairs : {&collisions_, &triggers_})
        pairs->erase(std::remove_if(pairs->begin(), pairs->end(),
                                    [c](const auto& p) { return p.second.a == c || p.second.b == c; }),
                     pairs->end());
}

void ContactTracker::Drain() {
    if (dispatching_) return;
    dispatching_ = true;
    while (queueHead_ < queue_.size()) Dispatch(queueHead_++);
    queue_.clear();
    queueHead_ = 0;
    dispatching_ = false;
}

// Every contact found in the step is reported, even when an earlier callback of the same batch
// has switched one of its colliders off (its exit follows); only freed colliders are skipped.
// Events are read by their place in the queue: a callback may queue more (the exits of a
// collider it switches off), which can move the queue.
void ContactTracker::Dispatch(size_t index) {
    Collider2D* a = queue_[index].a.get();
    Collider2D* b = queue_[index].b.get();
    if (!a || !b) return;
    Deliver(index, a, b, true);
    // The first side's callbacks may have freed the other (a scene loaded outside a frame).
    a = queue_[index].a.get();
    b = queue_[index].b.get();
    if (a && b) Deliver(index, b, a, false);
}

void ContactTracker::Deliver(size_t index, Collider2D* self, Collider2D* other, bool selfIsA) {
    const Kind kind = queue_[index].kind;
    GameObject* go = self->gameObject();
    Rigidbody2D* rb = self->rt_.attached.get();
    GameObject* rbObject = rb ? rb->gameObject() : nullptr;
    // Only components whose class has this callback of its own: the others' are empty.
    uint32_t wanted = 0;
    switch (kind) {
        case Kind::CollisionEnter: wanted = Callbacks::CollisionEnter; break;
        case Kind::CollisionStay: wanted = Callbacks::CollisionStay; break;
        case Kind::CollisionExit: wanted = Callbacks::CollisionExit; break;
        case Kind::TriggerEnter: wanted = Callbacks::TriggerEnter; break;
        case Kind::TriggerStay: wanted = Callbacks::TriggerStay; break;
        case Kind::TriggerExit: wanted = Callbacks::TriggerExit; break;
    }
    GameObject* sides[2] = {go, rbObject == go ? nullptr : rbObject};
    for (GameObject*& target : sides)
        if (target && (target->IsDestroyPending() || !target->activeInHierarchy())) target = nullptr;
    // Most events reach nobody (a stay nobody listens to): found out before anything is made.
    bool anyone = false;
    for (GameObject* target : sides)
        if (target)
            for (const auto& c : target->components()) anyone = anyone || (c->callbacks() & wanted) != 0;
    if (!anyone) return;
    std::vector<RefBase> targets;
    for (GameObject* target : sides)
        if (target)
            for (const auto& c : target->components())
                if (c->callbacks() & wanted) targets.emplace_back(c.get());
    Collision2D collision;
    bool isCollision = kind == Kind::CollisionEnter || kind == Kind::CollisionStay || kind == Kind::CollisionExit;
    if (isCollision) {
        const Event& e = queue_[index];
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
        switch (kind) {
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
