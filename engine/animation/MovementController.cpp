/*
 * Counts fixed steps of slow vertical motion in a row, which IsGrounded compares with
 * groundedSteps.
 */
#include "engine/animation/MovementController.h"

#include "engine/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

void MovementController::FixedUpdate() {
    const Rigidbody2D* body = GetComponent<Rigidbody2D>();
    if (!body) return;
    const float vy = body->velocity().y;
    if (vy < groundedSpeed && vy > -groundedSpeed) {
        // The cap keeps the count from overflowing while the body rests for long.
        if (stillSteps_ < (1 << 20)) ++stillSteps_;
    } else {
        stillSteps_ = 0;
    }
}

bool MovementController::IsGrounded() const {
    if (groundCheck) return groundCheck();
    if (!GetComponent<Rigidbody2D>()) return true;
    return stillSteps_ >= groundedSteps;
}

}  // namespace engine
