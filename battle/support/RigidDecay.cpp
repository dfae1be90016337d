#include "battle/support/RigidDecay.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/physics3d/Rigidbody.h"

namespace {
constexpr float kIntervalSlack = 1e-5f;  // seconds
}  // namespace

void RigidDecay::Start() {
    if (!rigidbody) rigidbody = GetComponent<engine::Rigidbody>();
    if (!rigidbody) {
        engine::Log::Warning(gameObject()->name() + ": RigidDecay has no 3D body to damp");
        set_enabled(false);
        return;
    }
    mDecayInterval = 0;
    // The factor is kept apart from the setting, so a copy of a started object does not take
    // the reciprocal of a reciprocal (and speed up instead of slowing down).
    mDecayFactor = 1.0f / DECAY_VELOCITY;
    if (!std::isfinite(mDecayFactor)) {
        engine::Log::Error(gameObject()->name() + ": RigidDecay DECAY_VELOCITY " + std::to_string(DECAY_VELOCITY) +
                           " cannot divide a velocity; the body is not damped");
        mDecayFactor = 1;
    }
}

void RigidDecay::Update() {
    engine::Rigidbody* body = rigidbody.get();
    if (!body || body->IsSleeping()) return;
    if (DECAY_EFFECTIVE_VELOCITY > -1 && body->velocity().magnitude() > DECAY_EFFECTIVE_VELOCITY) return;
    mDecayInterval -= engine::Engine::Get().deltaTime();
    // Six frames of 1/60 s leave a rounding crumb of a 0.1 s interval: that counts as run out.
    if (mDecayInterval > kIntervalSlack) return;
    if (!IS_DECAY_ROT_ONLY) body->set_velocity(body->velocity() * mDecayFactor);
    body->set_angularVelocity(body->angularVelocity() * (mDecayFactor * 0.5f));
    mDecayInterval = DECAY_INTERVAL;
}
