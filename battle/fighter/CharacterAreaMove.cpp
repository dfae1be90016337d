// The fighter's way onto the next area's floor of a long stage.
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialAttack.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Transform.h"
#include "engine/tween/DelayTween.h"

namespace {
using engine::DelayTween;
using ST = WeaponListManager::SpecialWeaponType;
constexpr float kStartLineX = -0.8f;
}  // namespace

// The rise and fall share the _moveTime of the sideways slide. With 1.0 the fighter waits 0.1,
// rises to y 1 until 0.6, then falls for 0.4 and lands just as x arrives.
void CharacterScript::JumpMoveArea(float _moveTime) {
    Kit().StartAction("Jump");
    engine::GameObject* self = gameObject();
    DelayTween::DelayedCall(self, 0.1f, [self, _moveTime] {
        DelayTween::MoveLocalY(self, 1.0f, _moveTime * 0.5f)
            .SetEase(engine::EaseType::EaseOutQuad)
            .OnComplete([self, _moveTime] {
                // The fall gives back the 0.1 start delay; the clamp keeps a _moveTime below 0.2
                // from asking for a negative duration.
                DelayTween::MoveLocalY(self, 0.0f, std::max(_moveTime * 0.5f - 0.1f, 0.0f)).SetEase(engine::EaseType::EaseInQuad);
            });
    });
    DelayTween::MoveLocalX(self, kStartLineX, _moveTime).SetEase(DelayTween::kDefaultEase);
}

void CharacterScript::RunMoveArea(float _speed, float _moveTime) {
    if (specialAttack) specialAttack->Stop();
    Idle();
    Kit().SetMoveInput({_speed, 0, 0});
    DelayTween::MoveLocalX(gameObject(), kStartLineX, _moveTime).SetEase(DelayTween::kDefaultEase);
    // Resets the stair lean, so RotMoveAreaStairs does nothing until isHitStairs is set again and
    // then times its lean from 0.
    hitStairsTime = 0;
    isHitStairs = false;
}

void CharacterScript::RotMoveAreaStairs() {
    const ST s = specialWeaponType;
    if (!IsCreateWeaponOnly || s == ST::POWER_SUITS || s == ST::HELICOPTER || s == ST::FIGHTER_PLANE || !isHitStairs) return;
    engine::Transform* t = transform();
    engine::Vector3 p = t->localPosition();
    t->set_localPosition({p.x, 0, p.z});
    hitStairsTime += engine::Time::deltaTime();
    const engine::Vector3 e = t->localEulerAngles();
    const float target = hitStairsTime < 0.3f ? -30.0f : 0.0f;
    const float factor = hitStairsTime < 0.3f ? 0.1f : 0.05f;
    // DeltaAngle takes the short way round: from 357 towards -30 it gives -27, so this call turns
    // by -2.7 rather than by a tenth of -387.
    t->set_localEulerAngles({e.x + engine::Mathf::DeltaAngle(e.x, target) * factor, e.y, e.z});
}
