#pragma once
// Damps a 3D body in steps: every DECAY_INTERVAL seconds of game time its velocity is
// multiplied by 1 / DECAY_VELOCITY and its spin by half that. With the settings as they stand
// only the spin is damped, halving every tenth of a second. A sleeping body is left alone, and
// so, when DECAY_EFFECTIVE_VELOCITY is above -1, is a body faster than it.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Rigidbody;
}

class RigidDecay : public engine::Component {
    ENGINE_COMPONENT(RigidDecay)
public:
    // Settings.
    bool IS_DECAY_ROT_ONLY = false;
    float DECAY_EFFECTIVE_VELOCITY = -1.0f;  // -1 or less: at any speed
    float DECAY_VELOCITY = 1.0f;             // a divisor
    float DECAY_INTERVAL = 0.1f;             // seconds
    engine::Ref<engine::Rigidbody> rigidbody;  // its own when not set

    // Run time.
    float mDecayInterval = 0;  // seconds to the next step
    float mDecayFactor = 1;    // 1 / DECAY_VELOCITY, taken at start

    void Start() override;
    void Update() override;
};
