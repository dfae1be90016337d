/*
 * Starts an endless tweened shake whenever the vehicle is enabled and spins its wheels every
 * frame.
 */
#include "battle/weapons/BassScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/tween/DelayTween.h"

void BassScript::OnEnable() {
    // Ends the tween of an earlier enable, so two never shake y together.
    engine::DelayTween::Kill(gameObject());
    const float y = transform()->localPosition().y;
    engine::DelayTween::MoveLocalY(gameObject(), y - RUMBLE_DEPTH, RUMBLE_TIME)
        .SetEase(engine::EaseType::Shake)
        .SetLoop(engine::LoopType::PingPong);
}

void BassScript::Update() {
    const float turn = WHEEL_SPEED * engine::Time::deltaTime();
    for (const auto& wheel : wheelObjs)
        if (wheel) wheel->transform()->Rotate({turn, 0, 0});
}
