/*
 * Keeps the badge swinging by having the end of each delayed tween start the next, until a kill
 * breaks the chain.
 */
#include "drawing/ExclamationMarkScript.h"

#include "engine/GameObject.h"
#include "engine/tween/DelayTween.h"

void ExclamationMarkScript::PlayShake() {
    // The tween's callback can outlive the component, so it holds a handle it can test instead of
    // a bare this.
    engine::Ref<ExclamationMarkScript> self(this);
    engine::DelayTween::RotateZ(gameObject(), SHAKE_ANGLE, SHAKE_TIME)
        .SetDelay(SHAKE_DELAY)
        .SetEase(engine::EaseType::Shake)
        .OnComplete([self] {
            if (self) self->PlayShake();
        });
}

void ExclamationMarkScript::StopShake() {
    engine::DelayTween::Kill(gameObject());
    // A kill can land in mid-swing, so the tilt is cleared here.
    transform()->set_rotation(engine::Quaternion::identity());
}
