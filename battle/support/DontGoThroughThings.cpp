/*
 * Keeps a fast body from passing through thin things between two physics steps, in 3D or 2D as
 * m2DFlg says. Start takes the size limits from the collider and the first position; FixedUpdate
 * then casts a ray from previousPosition to the present one when the body moved more than its
 * smallest half-extent. A solid hit pulls the body back to the surface, a trigger hit is only
 * told, and previousPosition is set for the next step.
 */
#include "battle/support/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/physics3d/TriggerListener.h"

void DontGoThroughThings::Start() {
    if (m2DFlg) Start2D();
    else Start3D();
}

void DontGoThroughThings::FixedUpdate() {
    if (m2DFlg) Update2D();
    else Update3D();
}

void DontGoThroughThings::TakeExtents(engine::Vector3 half) {
    // With half-extents (0.5, 0.2, 1) and a skinWidth of 0.1 these are 0.2, 0.18 and 0.04. The
    // square saves a root in each step that moves little.
    minimumExtent = std::min({half.x, half.y, half.z});
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::Start3D() {
    myRigidbody3D = GetComponent<engine::Rigidbody>();
    myCollider3D = GetComponent<engine::Collider>();
    if (!myRigidbody3D || !myCollider3D) {
        engine::Log::Warning(gameObject()->name() + ": DontGoThroughThings needs a 3D body and collider");
        set_enabled(false);
        return;
    }
    previousPosition = myRigidbody3D->position();
    TakeExtents(myCollider3D->bounds().extents);
}

void DontGoThroughThings::Update3D() {
    if (!myRigidbody3D || !myCollider3D) return;
    const engine::Vector3 now = myRigidbody3D->position();
    const engine::Vector3 movement = now - previousPosition;
    const float sqr = movement.sqrMagnitude();
    if (sqr > sqrMinimumExtent) {
        const float length = std::sqrt(sqr);
        const engine::Vector3 dir = movement / length;
        // The body's own colliders have moved on with it and lie across the end of the ray.
        for (const engine::RaycastHit& hit : engine::Physics::RaycastAll({previousPosition, dir}, length, layerMask)) {
            engine::Collider* other = hit.collider.get();
            // A collider without a body yields null here, which differs from this body, so plain
            // walls count as hits.
            if (!other || other->GetComponentInParent<engine::Rigidbody>() == myRigidbody3D.get()) continue;
            if (other->isTrigger) {
                engine::TriggerListener::SendTriggerEnter(other->gameObject(), myCollider3D.get());
            } else if (myRigidbody3D) {
                // The centre stops partialExtent before the surface: with 0.18 and a hit at x 10
                // while moving along +x it lands at 9.82, and a half-extent of 0.2 still overlaps
                // by 0.02.
                myRigidbody3D->set_position(hit.point - dir * partialExtent);
            }
            break;
        }
    }
    // Read again from the body, since it may just have been set back.
    if (myRigidbody3D) previousPosition = myRigidbody3D->position();
}

void DontGoThroughThings::Start2D() {
    myRigidbody2D = GetComponent<engine::Rigidbody2D>();
    myCollider2D = GetComponent<engine::Collider2D>();
    if (!myRigidbody2D || !myCollider2D) {
        engine::Log::Warning(gameObject()->name() + ": DontGoThroughThings needs a 2D body and collider");
        set_enabled(false);
        return;
    }
    const engine::Vector2 p = myRigidbody2D->position();
    previousPosition = {p.x, p.y, 0};
    // A flat collider has no depth; its smallest half-extent is in the plane.
    const engine::Vector3 half = myCollider2D->bounds().extents;
    TakeExtents({half.x, half.y, std::max(half.x, half.y)});
}

void DontGoThroughThings::Update2D() {
    if (!myRigidbody2D || !myCollider2D) return;
    const engine::Vector2 now = myRigidbody2D->position();
    const engine::Vector2 from{previousPosition.x, previousPosition.y};
    const engine::Vector2 movement = now - from;
    const float sqr = movement.sqrMagnitude();
    if (sqr > sqrMinimumExtent) {
        const float length = std::sqrt(sqr);
        const engine::Vector2 dir = movement / length;
        const engine::RaycastHit2D hit = engine::Physics2D::Raycast(from, dir, length, layerMask);
        engine::Collider2D* other = hit.collider.get();
        if (other && other != myCollider2D.get() && other->attachedRigidbody() != myRigidbody2D.get()) {
            if (other->isTrigger()) {
                // As the contact pass would: every enabled component of the trigger's object.
                std::vector<engine::Ref<engine::Component>> told;
                // The list is copied first because a handler may add or remove components, which
                // would upset a loop over the live list; each entry is tested again before its
                // call.
                for (const auto& c : other->gameObject()->components()) told.emplace_back(c.get());
                for (auto& c : told)
                    if (c && c->enabled()) c->OnTriggerEnter2D(myCollider2D.get());
            } else {
                // The body's transform carries it; its z stays.
                const engine::Vector2 stop = hit.point - dir * partialExtent;
                const engine::Vector3 at = transform()->position();
                transform()->set_position({stop.x, stop.y, at.z});
                // The stop is stored and the method left here, since the last line would store the
                // unstopped position and the next ray would start beyond the obstacle.
                previousPosition = {stop.x, stop.y, 0};
                return;
            }
        }
    }
    previousPosition = {now.x, now.y, 0};
}
