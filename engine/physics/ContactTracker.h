#pragma once
// Collision and trigger bookkeeping per collider pair, and the callbacks to the components.
//
// Collisions come from Box2D's touching contacts between solid colliders (one side dynamic, as
// Box2D needs). Triggers come from our own overlap pass over every trigger collider, whatever
// the bodies on either side (kinematic against static included), so a sword moved by the hand
// still meets what it passes. Both are tracked per collider pair, so a rebuilt fixture or
// several touching pieces give one enter, one stay per step and one exit.
//
// After each step the callbacks go out in this order: collision exits, enters, stays, then
// trigger exits, enters, stays; within each, pairs in the creation order of their colliders.
// Each event goes to both sides: the components of the collider's object and, when different,
// of the object of the body it belongs to (enabled components on active objects not being
// destroyed). Everything found in a step is reported, even when an earlier callback of the batch
// switched a collider off.
//
// Triggers are tested along the path from the last step's pose to this one, so a fast swing
// meets a small trigger it passed through between two steps: once (an enter, then the exit at
// the next step if it is through). The path is cut into enough sub-steps that neither side
// moves more than half the thinner one's width in one; a jump too far for one step (a body put
// somewhere else) is not swept, unless the collider sweeps long paths (a shot). A collider that
// is disabled or deactivated sends the exits of its pairs as it leaves (after the batch under way); a destroyed one leaves the overlaps at once
// and its exits come at the next step or as it is freed, whichever is first. One enabled over
// something it already overlaps gets an enter at the next step.
#include <box2d/b2_collision.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Collision2D.h"

class b2Body;
class b2Contact;
class b2ContactListener;
class b2Fixture;
class b2World;

namespace engine {

class Collider2D;
class PhysicsWorld;

class ContactTracker {
public:
    explicit ContactTracker(PhysicsWorld& world);
    ~ContactTracker();
    ContactTracker(const ContactTracker&) = delete;
    ContactTracker& operator=(const ContactTracker&) = delete;

    b2ContactListener* listener();
    // Both passes and the callbacks, after a step.
    void AfterStep();
    // Sends the exits of a leaving collider's pairs (now, or after the callbacks under way).
    void ColliderLeaving(Collider2D* c);
    // Drops a collider's pairs without callbacks.
    void Forget(Collider2D* c);

    size_t triggerPairCount() const { return triggers_.size(); }
    size_t collisionPairCount() const { return collisions_.size(); }

private:
    struct Key {
        uint64_t lo = 0, hi = 0;
        bool operator<(const Key& o) const { return lo != o.lo ? lo < o.lo : hi < o.hi; }
        bool operator==(const Key& o) const { return lo == o.lo && hi == o.hi; }
    };
    struct Pair {
        Collider2D* a = nullptr;  // the older collider
        Collider2D* b = nullptr;
        std::vector<ContactPoint2D> contacts;  // normals from a towards b
        Vector2 relativeVelocity;              // b's velocity minus a's
    };
    enum class Kind { CollisionEnter, CollisionStay, CollisionExit, TriggerEnter, TriggerStay, TriggerExit };
    // Sorted by key, one entry a key.
    using PairList = std::vector<std::pair<Key, Pair>>;
    struct Event {
        Kind kind;
        Key key;
        Ref<Collider2D> a, b;
        std::vector<ContactPoint2D> contacts;
        Vector2 relativeVelocity;
    };
    struct Listener;

    static Key KeyOf(const Collider2D* x, const Collider2D* y);
    static Pair MakePair(Collider2D* x, Collider2D* y);
    static bool Has(const PairList& pairs, const Key& key);
    // Where a collider stood at the last pass, with the angles the sweep reads (radians).
    struct Path {
        b2Transform from;
        float fromAngle = 0;
        float turn = 0;  // to the angle now, wrapped
    };
    void TriggerPass(PairList& out);
    bool PathOf(const Collider2D* c, float nowAngle, Path& path) const;
    const Path* PathStart(const Collider2D* c) const;
    static b2Transform Lerp(const Path& a, const b2Transform& to, float s);
    bool Meets(b2Fixture* f, const Path* tFrom, b2Fixture* g, const Path* cFrom, bool sweep) const;
    void RememberPoses();
    void CollisionPass(PairList& out);
    // A pair's event as the comparison finds it, before it is queued.
    struct Found {
        Kind kind;
        Key key;
        Collider2D* a;
        Collider2D* b;
        std::vector<ContactPoint2D> contacts;
        Vector2 relativeVelocity;
    };
    void Compare(PairList& old, PairList& now, Kind enter, Kind stay, Kind exit, std::vector<Found>* found);
    void Drain();
    void Dispatch(size_t index);
    void Deliver(size_t index, Collider2D* self, Collider2D* other, bool selfIsA);

    PhysicsWorld& world_;
    std::unique_ptr<Listener> listener_;
    PairList triggers_, collisions_;
    std::map<Key, Vector2> beganVelocity_;  // relative velocity of contacts begun in this step
    uint64_t pass_ = 0;                     // trigger passes so far
    std::vector<Path> paths_;               // this pass's paths (Collider2D::Runtime::pathIndex)
    struct LivePose {
        Collider2D* collider;
        float angle;  // its body's, now
    };
    std::vector<LivePose> live_;            // this pass's live colliders
    // Scratch of the passes, kept so a step allocates nothing once they have grown.
    struct Candidate {
        b2Fixture* f;  // the trigger's
        b2Fixture* g;
        bool operator<(const Candidate& o) const { return f != o.f ? f < o.f : g < o.g; }
        bool operator==(const Candidate& o) const { return f == o.f && g == o.g; }
    };
    struct Touch {
        Key key;
        b2Contact* contact;
    };
    // A fixture's box in the trigger pass's own broad phase.
    struct Box {
        b2AABB box;
        b2Fixture* fixture;
        Collider2D* collider;
        const void* owner;  // its body, or its object without one (OwnerOf)
    };
    void FindCandidates();
    static const void* OwnerOf(const Collider2D* c);
    std::vector<Candidate> candidates_;
    std::vector<Box> liveBoxes_, searchBoxes_;
    std::vector<const Box*> openLive_, openSearch_;
    std::vector<Touch> touches_;
    PairList collisionsNow_, triggersNow_;
    std::vector<Found> found_[6];  // collision exits, enters, stays, then trigger exits, enters, stays
    std::vector<Event> queue_;
    size_t queueHead_ = 0;
    bool dispatching_ = false;
};

}  // namespace engine
