/*
 * Swings an arm through three chained tweens and opens the striking collider for the last two.
 * Each later tween starts in the completion callback of the one before, so the collider switches
 * follow the motion and need no timer. OnEnable and Attack both begin with the collider off.
 */
#include "battle/weapons/IronBallCraneScript.h"

#include "battle/WeaponScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/DelayTween.h"

namespace {
// The arm's angle about its own x, set whole so a swing through 0 never takes the long way round.
void SetArm(engine::GameObject* arm, float degrees) {
    const engine::Vector3 e = arm->transform()->localEulerAngles();
    arm->transform()->set_localEulerAngles({degrees, e.y, e.z});
}
}  // namespace

void IronBallCraneScript::OnEnable() {
    if (collider2D) collider2D->set_enabled(false);
}

void IronBallCraneScript::Attack(WeaponScript* _weaponScript) {
    weaponScript = _weaponScript;
    Sword = _weaponScript ? _weaponScript->GetSword() : nullptr;
    if (collider2D) collider2D->set_enabled(false);
    engine::GameObject* arm = hookObj.get();
    // Without an arm no swing starts and the collider stays off.
    if (!arm) return;
    SetArm(arm, 0);
    // The callbacks run after Attack has returned, so they hold a Ref and test it in case the
    // component is gone by then.
    engine::Ref<IronBallCraneScript> self(this);
    engine::DelayTween::Value(arm, 0.0f, LIFT_ANGLE, LIFT_TIME, [arm](float a) { SetArm(arm, a); })
        .SetEase(engine::EaseType::EaseOutQuad)
        .OnComplete([self, arm] {
            if (!self) return;
            if (self->collider2D) self->collider2D->set_enabled(true);
            engine::DelayTween::Value(arm, LIFT_ANGLE, STRIKE_ANGLE, STRIKE_TIME, [arm](float a) { SetArm(arm, a); })
                .SetEase(engine::EaseType::EaseInOutQuad)
                .OnComplete([self, arm] {
                    if (!self) return;
                    // EaseOutBack runs past its end value before settling, so the arm briefly
                    // swings above 0.
                    engine::DelayTween::Value(arm, STRIKE_ANGLE, 0.0f, RETURN_TIME, [arm](float a) { SetArm(arm, a); })
                        .SetEase(engine::EaseType::EaseOutBack)
                        .OnComplete([self] {
                            if (self && self->collider2D) self->collider2D->set_enabled(false);
                        });
                });
        });
}
