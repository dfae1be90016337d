#pragma once
// Base of the 2D colliders. A collider's outline follows its object's full world transform,
// projected onto the x-y plane (scale included: the fixtures are rebuilt when it changes). It
// belongs to the body of the nearest Rigidbody2D on its object or an ancestor; without one it
// sits in the world as a static collider of its own, moved with its object. It takes part in
// contacts and queries from enable to disable, and leaves them at once when destroyed.
//
// A collider that moves against its body (a sword in a hand, a body part posed by a clip) would
// need its fixtures rebuilt on every step. A held one instead rides a kinematic body of its own
// that is moved to its pose each step: it still belongs to its Rigidbody2D (callbacks, queries,
// no contacts with that body's other colliders), pushes what it meets without being pushed and
// adds nothing to its body's mass; its fixtures are rebuilt only when its outline or scale
// changes. A trigger becomes held by itself the first time it moves against its body; a solid
// collider only when asked (set_held), since it stops carrying its body.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/ShapeSet2D.h"

class b2Body;
class b2Fixture;

namespace engine {

class PhysicsWorld;
class Rigidbody2D;
class ContactTracker;

class Collider2D : public Component {
public:
    Collider2D() = default;
    Collider2D(const Collider2D& o) = default;  // settings only: the runtime part copies empty
    ~Collider2D() override;

    // A trigger makes no contact response; it reports overlaps through OnTrigger*2D instead.
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value);
    Vector2 offset() const { return offset_; }
    void set_offset(Vector2 value);
    // Friction 0.4 and no bounce when none is set.
    const std::shared_ptr<PhysicsMaterial2D>& sharedMaterial() const { return material_; }
    void set_sharedMaterial(std::shared_ptr<PhysicsMaterial2D> material);
    // Rides its own kinematic body under a moving hand (see above).
    bool held() const { return held_; }
    void set_held(bool value);
    // A shot flies farther in one step than anything else moves: its path between two steps is
    // swept however long it is (a collider that moves that far otherwise counts as put there).
    bool sweepsLongPaths() const { return sweepsLongPaths_; }
    void set_sweepsLongPaths(bool value) { sweepsLongPaths_ = value; }
    // How many times its fixtures were built: a held collider's stays put while it moves.
    uint32_t fixtureBuilds() const { return rt_.builds; }

    // The body this collider belongs to, or null.
    Rigidbody2D* attachedRigidbody() const;
    // World-space box around the outline (z: the object's z, no depth); empty without outline.
    Bounds bounds() const;
    // Whether the point is inside the collider as the physics world has it (false while the
    // collider takes no part in physics).
    bool OverlapPoint(Vector2 point) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // The outline in the frame given by `toFrame` (local point -> frame point), world units.
    virtual void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const = 0;
    // Subclasses call this whenever a setting that shapes the outline changes.
    void ShapeChanged() { ++shapeVersion_; }

private:
    friend class PhysicsWorld;
    friend class ContactTracker;
    friend class Physics2D;
    friend class DetachedShapes2D;

    struct Runtime {
        PhysicsWorld* world = nullptr;  // set while registered
        Ref<Rigidbody2D> attached;      // kept after leaving, for the exit callbacks
        Rigidbody2D* attachedRaw = nullptr;
        b2Body* ownBody = nullptr;      // static without a Rigidbody2D, kinematic while held
        b2Body* body = nullptr;         // where the fixtures are
        b2Body* attachedBody = nullptr; // the attached Rigidbody2D's body at the last build
        bool autoHeld = false;          // a trigger seen moving against its body
        uint32_t builds = 0;
        std::vector<b2Fixture*> fixtures;
        Affine2 built;                  // local -> body frame used for the fixtures
        uint64_t syncedVersion = ~0ull;
        uint32_t builtShapeVersion = ~0u;
        bool builtTrigger = false;
        int layer = 0;
        float friction = 0, bounciness = 0;
        bool inWorld = false;
        bool loggedBadShape = false;
        // The contact tracker's: where the body stood at the trigger pass `poseStamp` (metres,
        // radians), and this pass's path start when `pathStamp` is this pass.
        uint64_t poseStamp = 0, pathStamp = 0;
        const b2Body* poseBody = nullptr;
        uint32_t poseBuilds = 0;
        float poseX = 0, poseY = 0, poseAngle = 0;
        size_t pathIndex = 0;
        // The body found at the last sync, and the tree's epoch then (see SyncToWorld).
        Rigidbody2D* found = nullptr;
        uint64_t foundEpoch = 0;
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    bool registered() const { return rt_.world != nullptr; }
    bool Live() const;
    Rigidbody2D* FindBody() const;
    Affine2 WorldAffine() const;
    // World side, called by PhysicsWorld.
    void SyncToWorld(PhysicsWorld& world, bool structural);
    void Build(PhysicsWorld& world, Rigidbody2D* rb);
    void RemoveFromWorld();
    void ClearFixtures(bool bodyGoing);
    void UpdateSurface();
    void OwnPose(Vector2& position, float& angle) const;
    bool OnOwnBody(const Rigidbody2D* rb) const { return !rb || held_ || rt_.autoHeld; }
    bool FollowOwnPose(PhysicsWorld& world, const Rigidbody2D* rb);
    bool TestPointOnFixtures(Vector2 point) const;
    // Logs, once per collider, that part of its outline takes no part in physics.
    void WarnUnusedParts();

    bool isTrigger_ = false;
    bool held_ = false;
    bool sweepsLongPaths_ = false;
    Vector2 offset_;
    std::shared_ptr<PhysicsMaterial2D> material_;
    uint32_t shapeVersion_ = 0;
    Runtime rt_;
};

}  // namespace engine
