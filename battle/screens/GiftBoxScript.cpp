/*
 * Keeps a gift box shaking with a chain of tweens in which each finished shake starts the next
 * after a new random pause; enabling the box starts the chain and disabling it cuts it.
 */
#include "battle/screens/GiftBoxScript.h"

#include <string>

#include "drawing/InkObj.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"

// A box shown again starts one fresh chain of shakes.
void GiftBoxScript::OnEnable() {
    // A chain still pending would otherwise run beside the new one.
    engine::DelayTween::Kill(gameObject());
    PlayShake();
}

void GiftBoxScript::OnDisable() { engine::DelayTween::Kill(gameObject()); }

void GiftBoxScript::PlayShake() {
    engine::GameObject* go = gameObject();
    engine::DelayTween::RotateZ(go, SHAKE_ANGLE, SHAKE_TIME)
        .SetDelay(engine::Random::Range(0.0f, MAX_SHAKE_DELAY))
        .SetEase(engine::EaseType::Shake)
        .OnComplete([this] { PlayShake(); });
}

void GiftBoxScript::StopShake() {
    engine::DelayTween::Kill(gameObject());
    // The kill can land mid-shake, so the box is set upright by hand.
    transform()->set_rotation(engine::Quaternion::identity());
}

void GiftCoin::SetPoint(int _point) {
    if (pointText) pointText->set_text(std::to_string(_point) + "P");
}
