#pragma once
// Keeps a fast body from passing through thin colliders: every physics step, when the body
// moved farther than its collider's smallest half-extent since the last step, a ray along that
// move finds what it crossed. A solid collider stops the body just short of it (a share of the
// extent, `skinWidth`, away); a trigger is told of the contact as if the body had entered it.
//
// `m2DFlg` chooses the kind of body and collider. A 2D body is swept through the 2D physics
// world, where it lives and where what could stop it lives; a 3D body through the 3D colliders.
// The body's own colliders never count as in its way.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/physics/Physics2D.h"

namespace engine {
class Collider;
class Collider2D;
class Rigidbody;
class Rigidbody2D;
}  // namespace engine

class DontGoThroughThings : public engine::Component {
    ENGINE_COMPONENT(DontGoThroughThings)
public:
    // Settings.
    bool m2DFlg = true;
    int layerMask = engine::Physics2D::AllLayers;
    float skinWidth = 0.1f;
    bool sendTriggerMessage = false;  // not consulted: triggers are always told

    // Taken at start.
    float minimumExtent = 0, partialExtent = 0, sqrMinimumExtent = 0;
    engine::Vector3 previousPosition;
    engine::Ref<engine::Rigidbody> myRigidbody3D;
    engine::Ref<engine::Collider> myCollider3D;
    engine::Ref<engine::Rigidbody2D> myRigidbody2D;
    engine::Ref<engine::Collider2D> myCollider2D;

    void Start() override;
    void FixedUpdate() override;

    void Start3D();
    void Start2D();
    void Update3D();
    void Update2D();

private:
    void TakeExtents(engine::Vector3 halfExtents);
};
