#pragma once
// The physics state of one world (an engine module): the Box2D world in metres, the registered
// bodies, colliders and joints, the layer collision matrix, and the 3D colliders that rays test.
//
// Sync is lazy: the Box2D side is brought in line with the scene (new and destroyed
// components, transforms the game wrote, shape and layer changes) before every step and
// before every query, so a query sees what the game did earlier in the same frame.
//
// Each fixed step (1/60 s), in the Physics phase: sync, step, write x, y and the z rotation of
// moving bodies back to their transforms; then, in the Contacts phase, report collisions and
// trigger overlaps, so whatever runs between the two sees the stepped world before any callback.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Math.h"

class b2Body;
class b2Fixture;
class b2Joint;
class b2World;
struct b2AABB;
struct b2Vec2;

namespace engine {

class Collider;
class Collider2D;
class ContactTracker;
class Rigidbody2D;
class TargetJoint2D;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The current world's module, made on first use.
    static PhysicsWorld& Get();
    // The current world's module, or null when nothing has used physics yet.
    static PhysicsWorld* Find();

    // World units per second squared.
    Vector2 gravity() const { return gravity_; }
    void set_gravity(Vector2 value);

    // The layer collision matrix (symmetric). A change is applied to existing contacts at the next sync.
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;
    bool LayersCollide(int layerA, int layerB) const {
        if (layerA < 0 || layerA >= 32 || layerB < 0 || layerB >= 32) return true;
        return (ignore_[static_cast<size_t>(layerA)] & (1u << layerB)) == 0;
    }

    // Brings Box2D in line with the scene.
    void Sync();
    // One physics step; the Physics hook calls it.
    void FixedStep();
    // The collision and trigger callbacks of the last step; the Contacts hook calls it.
    void ReportContacts();

    b2World& box2d() { return *world_; }
    b2Body* ground() const { return ground_; }
    ContactTracker& contacts() { return *contacts_; }
    const std::vector<Collider2D*>& colliders() const { return colliders_; }
    const std::vector<Rigidbody2D*>& bodies() const { return bodies_; }
    const std::vector<Collider*>& colliders3D() const { return colliders3D_; }

    // Registration, by the components' enable and disable. `Forget` is the silent form used by
    // destructors (the world may be going down): it sends no exit callbacks.
    void Add(Rigidbody2D* rb);
    void Remove(Rigidbody2D* rb);
    void Add(Collider2D* c);
    void Remove(Collider2D* c);
    void Forget(Collider2D* c);
    void Add(TargetJoint2D* j);
    void Remove(TargetJoint2D* j);
    void Add(Collider* c);
    void Remove(Collider* c);

    // Whether a fixture holds a point (metres); edges count within their radius.
    static bool FixtureContains(const b2Fixture* f, const b2Vec2& point);
    static Collider2D* ColliderOf(const b2Fixture* f);

    // Box2D leaves sleeping bodies alone when a static body is teleported onto them or gets a
    // fixture over them (only an awake body wakes what it touches): this wakes the dynamic
    // bodies around such a change.
    void WakeAround(const b2Body* body);
    void WakeAround(const std::vector<b2Fixture*>& fixtures);

    // Refiltered proxies are only paired at the next step's contact search, which Box2D runs
    // when it knows of new fixtures or moves: this tells it so.
    void AskForNewContacts();

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    void DetachBody(Rigidbody2D* rb);
    void WriteBackAll();
    // A body came, went or got or lost its Box2D body: the colliders look for theirs again.
    void BodiesChanged() {
        structural_ = true;
        ++bodiesVersion_;
    }
    bool FilterSolid(const b2Fixture* a, const b2Fixture* b) const;
    static void JointGone(b2Joint* joint);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactTracker> contacts_;
    struct Listeners;
    std::unique_ptr<Listeners> listeners_;
    b2Body* ground_ = nullptr;  // the fixed end of target joints
    Vector2 gravity_{0, -981.0f};
    std::array<uint32_t, 32> ignore_{};  // bit b of ignore_[a]: layers a and b do not meet
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Collider2D*> colliders_;
    std::vector<TargetJoint2D*> joints_;
    std::vector<Collider*> colliders3D_;
    bool structural_ = false;
    uint64_t bodiesVersion_ = 0;
    // The bodies in write-back order, parents first, and the tree and bodies it was made for.
    std::vector<Rigidbody2D*> writeOrder_;
    uint64_t writeOrderEpoch_ = ~0ull, writeOrderBodies_ = ~0ull;
    bool refilter_ = false;
    bool syncing_ = false;
};

}  // namespace engine
