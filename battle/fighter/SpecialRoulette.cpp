/*
 * Everything here runs on real time, since Show sets the game's time scale to 0. A click reaches
 * Stop at once, or goes through WinShift when the saved high level is 1 and the arrow is in the 10
 * zone; Update then tests the arrow each frame until WinShiftStop can lead to Stop. Both ways end
 * in _Stop, which reads the final points, hides the root, restores time and calls back. The flags
 * isTouch and winShifFlg keep a second click from starting another stop.
 */
#include "battle/fighter/SpecialRoulette.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/MainScene.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/DelayTween.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

namespace {
// The unsigned angle between world up and the direction from `from` to `to`, in degrees.
float AngleFromUp(engine::Vector3 from, engine::Vector3 to) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float len = std::sqrt(dx * dx + dy * dy);
    // Coinciding points have no direction; answering 0 avoids a division by zero. The clamp below
    // keeps rounding from pushing acos out of its domain.
    if (len < 1e-6f) return 0;
    return std::acos(std::clamp(dy / len, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}
}  // namespace

void SpecialRoulette::Awake() {
    if (root) root->SetActive(false);
}

float SpecialRoulette::GetAngle(engine::Vector2 start, engine::Vector2 target) {
    return std::atan2(target.y - start.y, target.x - start.x) * engine::Mathf::Rad2Deg;
}

int SpecialRoulette::PointsAt(float angle) {
    // fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350
    // becomes -10, which is under ZONE_20 but over ZONE_30 and gives 30.
    angle = std::fmod(angle, 360.0f);
    if (angle > 180.0f) angle -= 360.0f;
    if (angle <= -180.0f) angle += 360.0f;
    if (angle >= ZONE_10) return PointTable[0];
    if (angle >= ZONE_20) return PointTable[1];
    if (angle >= ZONE_30) return PointTable[2];
    if (angle >= ZONE_40) return PointTable[3];
    return PointTable[4];
}

float SpecialRoulette::ArrowAngle() const { return arrow ? arrow->localEulerAngles().z : 0.0f; }

void SpecialRoulette::Show(engine::Callback<> _callback) {
    callback = std::move(_callback);
    if (root) root->SetActive(true);
    stopFlg = false;
    isTouch = false;
    winShifFlg = false;
    engine::Time::set_timeScale(0.0f);
    if (arrow && startTarget && endTarget) {
        const float a1 = AngleFromUp(arrow->position(), startTarget->position());
        const engine::Vector3 e = arrow->localEulerAngles();
        // AngleFromUp has no sign, so it is given here: the swing starts at +a1 and runs to -a2,
        // through 0.
        arrow->set_localEulerAngles({e.x, e.y, a1});
        const float a2 = AngleFromUp(arrow->position(), endTarget->position());
        engine::Log::Info("angle = " + std::to_string(a2));
        // A swing left from an earlier showing would turn the same arrow, so it goes first.
        engine::DelayTween::Kill(arrow->gameObject());
        engine::DelayTween::RotateZ(arrow->gameObject(), -a2, SWING_TIME)
            .SetLoop(engine::LoopType::PingPong)
            .SetIgnoreTimeScale()
            .SetEase(engine::EaseType::Linear);
    }
    touchDelay = TouchDelay;
    if (MainScene* battle = MainScene::instance.get()) battle->SetActiveButton(false);
}

void SpecialRoulette::Update() {
    if (!IsShown()) return;
    if (touchDelay > 0) touchDelay -= engine::Time::unscaledDeltaTime();
    if (!stopFlg && winShifFlg && CheckSpecialMove()) WinShiftStop();
}

void SpecialRoulette::ClickStopBtn() {
    // Only Show clears isTouch, so one accepted click is all a showing gets.
    if (!IsShown() || touchDelay > 0 || winShifFlg || isTouch) return;
    isTouch = true;
    if (GameSaveData::GetHighLevel() != 1 || CheckSpecialMove())
        Stop();
    else
        WinShift();
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

bool SpecialRoulette::CheckSpecialMove() {
    getPoint = PointsAt(ArrowAngle());
    special = getPoint >= PointTable[1];
    engine::Log::Info("獲得 = " + std::to_string(getPoint));
    return special;
}

void SpecialRoulette::WinShift() {
    stopFlg = false;
    winShifFlg = true;
}

void SpecialRoulette::WinShiftStop() {
    // Cleared first, or Update would restart the wait on the next frame.
    winShifFlg = false;
    if (winShifStopCoroutine) StopRoutine(winShifStopCoroutine);
    winShifStopCoroutine = StartRoutine(_WinShiftStop());
}

engine::Routine SpecialRoulette::_WinShiftStop() {
    co_await engine::WaitForSecondsRealtime(WIN_SHIFT_WAIT);
    winShifStopCoroutine = {};
    Stop();
}

void SpecialRoulette::Stop() {
    engine::Log::Info("Stop");
    stopFlg = true;
    winShifFlg = false;
    // Freezes the arrow at the angle that _Stop reads after its wait.
    if (arrow) engine::DelayTween::Kill(arrow->gameObject());
    if (stopCoroutine) StopRoutine(stopCoroutine);
    stopCoroutine = StartRoutine(_Stop());
}

engine::Routine SpecialRoulette::_Stop() {
    co_await engine::WaitForSecondsRealtime(STOP_WAIT);
    CheckSpecialMove();
    stopFlg = false;
    winShifFlg = false;
    if (root) root->SetActive(false);
    engine::Time::set_timeScale(1.0f);
    stopCoroutine = {};
    // The copy keeps the running callback alive if it calls Show, which replaces the member.
    engine::Callback<> cb = callback;
    if (cb) cb();
}
