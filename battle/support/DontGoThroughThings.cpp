#include "battle/support/DontGoThroughThings.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Rigidbody2D.h"

void DontGoThroughThings::Start() {
    if (!m2DFlg) {
        engine::Log::Warning(gameObject()->name() + ": DontGoThroughThings sweeps 2D bodies only");
        set_enabled(false);
        return;
    }
    myRigidbody2D = GetComponent<engine::Rigidbody2D>();
    myCollider2D = GetComponent<engine::Collider2D>();
    if (!myRigidbody2D || !myCollider2D) {
        engine::Log::Warning(gameObject()->name() + ": DontGoThroughThings needs a 2D body and collider");
        set_enabled(false);
        return;
    }
    const engine::Vector2 p = myRigidbody2D->position();
    previousPosition = {p.x, p.y, 0};
    const engine::Vector3 half = myCollider2D->bounds().extents;
    // A flat collider has no depth; its smallest half-extent is in the plane.
    minimumExtent = std::min(half.x, half.y);
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

void DontGoThroughThings::FixedUpdate() {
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
                for (const auto& c : other->gameObject()->components()) told.emplace_back(c.get());
                for (auto& c : told)
                    if (c && c->enabled()) c->OnTriggerEnter2D(myCollider2D.get());
            } else {
                // The body's transform carries it; its z stays.
                const engine::Vector2 stop = hit.point - dir * partialExtent;
                const engine::Vector3 at = transform()->position();
                transform()->set_position({stop.x, stop.y, at.z});
                previousPosition = {stop.x, stop.y, 0};
                return;
            }
        }
    }
    previousPosition = {now.x, now.y, 0};
}
