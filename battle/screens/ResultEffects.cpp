/*
 * Three independent effects: a sine wave drives the scale, a ping-pong tween switches the
 * renderer, and a timed routine destroys its own object.
 */
#include "battle/screens/ResultEffects.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/tween/KeyTween.h"

void ScalingProduction::Start() {
    mDefScale = transform()->localScale();
    mScalingTime = 0;
}

void ScalingProduction::Update() {
    mScalingTime += engine::Time::deltaTime();
    const float s = std::sin(mScalingTime * mScalingSpeed);
    // Computed from the start scale each frame, so nothing accumulates: a scale of 1 with a swing
    // of 0.1 stays between 0.9 and 1.1.
    transform()->set_localScale(mDefScale + mScalingSize * s);
}

void FlashingScript::OnEnable() {
    // The tween's callback tests this reference before it uses the component.
    engine::Ref<FlashingScript> self(this);
    engine::KeyTween::ValueTo(gameObject(), engine::KeyTween::Hash({"from", 0.0f, "to", 1.0f, "time", INTERVAL_FLASHING_TIME,
                                                                     "looptype", "pingPong", "onupdate", [self](float v) {
                                                                         if (self) self->UpdateHandler(v);
                                                                     }}));
}

// The ping-pong loop has no end of its own, so it runs until it is stopped here.
void FlashingScript::OnDisable() { engine::KeyTween::Stop(gameObject()); }

void FlashingScript::UpdateHandler(float value) {
    engine::Renderer* r = GetComponent<engine::Renderer>();
    if (!r) return;
    if (value == 1.0f) r->set_enabled(false);
    else if (value == 0.0f) r->set_enabled(true);
}

engine::Routine ConfettiBill::Timer() {
    co_await engine::WaitForSeconds(lifeTime);
    engine::Destroy(gameObject());
}
