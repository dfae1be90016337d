/*
 * Drives a guest's entrance, reactions and exit by pairing local tweens with animator flags.
 * MoveIn switches from walking to idling on arrival, the two Play methods trade idling for a mood,
 * and MoveOut clears idling and both moods before walking off. Without an animator the tweens and
 * callbacks still run.
 */
#include "battle/support/GuestCharacter.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/tween/DelayTween.h"

namespace {
// The 0.5 s turn therefore spans 0.5 s to 1.0 s and ends together with the 1 s walk.
constexpr float kTurnDelay = 0.5f;  // seconds after the walk in starts
const engine::Vector3 kFrontAngles{0, 180, 0};
const engine::Vector3 kAwayAngles{0, 270, 0};
}  // namespace

void GuestCharacter::Awake() {
    // A reference set in the scene is kept; the search is only a fallback.
    if (!animator) animator = GetComponentInChildren<engine::Animator>(true);
}

void GuestCharacter::SetFlag(const char* name, bool on) {
    if (animator) animator->SetInteger(name, on ? 1 : 0);
}

void GuestCharacter::MoveIn(std::function<void()> _callback) {
    SetFlag(ANIM_WALK_NAME, true);
    engine::Ref<GuestCharacter> self(this);
    engine::DelayTween::MoveLocalX(gameObject(), STANDBY_LOCAL_POS_X, MOVE_IN_TIME)
        .SetEase(engine::EaseType::EaseOutSine)
        .OnComplete([self, callback = std::move(_callback)] {
            // The callback may destroy the figure, so self is tested after it and before any flag
            // is touched.
            if (callback) callback();
            if (!self) return;
            self->SetFlag(ANIM_WALK_NAME, false);
            self->SetFlag(ANIM_IDLE_NAME, true);
        });
    engine::DelayTween::RotateLocal(gameObject(), kFrontAngles, ROT_TIME).SetDelay(kTurnDelay);
}

void GuestCharacter::MoveOut(std::function<void()> _callback) {
    SetFlag(ANIM_WALK_NAME, true);
    SetFlag(ANIM_IDLE_NAME, false);
    SetFlag(ANIM_GLAD_NAME, false);
    SetFlag(ANIM_HARDDAY_NAME, false);
    engine::DelayTween::MoveLocalX(gameObject(), OUT_LOCAL_POS_X, MOVE_OUT_TIME)
        .SetEase(engine::EaseType::EaseInSine)
        .OnComplete([callback = std::move(_callback)] {
            if (callback) callback();
        });
    engine::DelayTween::RotateLocal(gameObject(), kAwayAngles, ROT_TIME);
}

void GuestCharacter::PlayGladAnim() {
    SetFlag(ANIM_GLAD_NAME, true);
    SetFlag(ANIM_IDLE_NAME, false);
}

void GuestCharacter::PlayHardDayAnim() {
    SetFlag(ANIM_HARDDAY_NAME, true);
    SetFlag(ANIM_IDLE_NAME, false);
}
