#pragma once
// The movement side of the character-animation kit. It moves nothing itself (the body moves
// under physics): it holds the current velocity the owner may zero, and answers whether the
// body stands on the ground, which the "Jump" action asks.
//
// Ground: `groundCheck` when set; otherwise, with a 2D rigid body on the object, the body is on
// the ground once its vertical speed has stayed under `groundedSpeed` for `groundedSteps` fixed
// steps in a row (so the still moment at the top of a jump does not count); without a body it
// is always on the ground.
#include <functional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class MovementController : public Component {
    ENGINE_COMPONENT(MovementController)
public:
    Vector3 currentVelocity;
    std::function<bool()> groundCheck;
    float groundedSpeed = 5.0f;  // world units per second
    int groundedSteps = 3;

    void FixedUpdate() override;
    bool IsGrounded() const;
    // Marks the body as just left the ground (a jump asked for), until the steps count again.
    void LeaveGround() { stillSteps_ = 0; }

private:
    int stillSteps_ = 1 << 20;
};

}  // namespace engine
