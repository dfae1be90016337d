/*
 * Runs the coin counter and the timed sequence shown after a gain. PlayAddPointAnim waits, then
 * ShowGain raises and fades the gain text while the counter climbs from mShownPoint to the saved
 * total, with sound and vibration. The handles of all these steps gather in mAnim, so
 * StopAddPointAnim can end the sequence at any stage and put the saved total on display. Delayed
 * callbacks hold a Ref to this component and test it before use, since they run long after the
 * call that made them.
 */
#include "framework/CommonUIManager.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/Transform.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "framework/VibrationManager.h"
#include "modes/OptionDialog.h"
#include "presentation/AudioManager.h"

using engine::DelayTween;

// A copy shows the same counter but owns no running animation.
CommonUIManager::CommonUIManager(const CommonUIManager& o)
    : SingletonCustom<CommonUIManager>(o),
      pointText(o.pointText),
      addPointText(o.addPointText),
      optionButtonObj(o.optionButtonObj),
      optionDialog(o.optionDialog),
      hideRecordObj(o.hideRecordObj),
      mShownPoint(o.mShownPoint) {}

void CommonUIManager::Awake() {
    if (addPointText) addPointText->gameObject()->SetActive(false);
    if (DebugManager::IsRecordVideo()) HideRecordObjects();
    if (pointText) {
        const std::string& t = pointText->text();
        char* end = nullptr;
        long v = std::strtol(t.c_str(), &end, 10);
        // The whole text has to be a number: "120" gives 120, but "1,200" stops at the comma and
        // gives 0. The empty test is needed because strtol also ends on the terminator there.
        mShownPoint = (!t.empty() && *end == '\0') ? static_cast<int>(v) : 0;
    }
}

void CommonUIManager::HideRecordObjects() {
    for (auto& o : hideRecordObj)
        if (o) o->SetActive(false);
}

// The number is recorded even without a text object, so a later count-up still starts from the
// right place.
void CommonUIManager::SetPointText(int _score) {
    mShownPoint = _score;
    if (pointText) pointText->set_text(std::to_string(_score));
}

void CommonUIManager::PlayAddPointAnim() {
    // Stays set until StopAddPointAnim, and VibrateOnGain checks it when its delay ends.
    isPlayVibe = true;
    // Drops the handles of ended tweens, so repeated gains don't make the list grow.
    std::erase_if(mAnim, [](const engine::TweenHandle& h) { return !h.IsActive(); });
    engine::Ref<CommonUIManager> self(this);
    mAnim.push_back(DelayTween::DelayedCall(GAIN_SHOW_DELAY, [self] {
        if (self) self->ShowGain();
    }));
}

// Expects the save data to hold the new total and the previous one already. After COUNT_UP_DELAY
// the rise takes 1 second, while the fade and the count take 0.5, so the text is invisible halfway
// through its climb.
void CommonUIManager::ShowGain() {
    engine::Ref<CommonUIManager> self(this);
    const int have = GameSaveData::GetHavePoint();
    if (addPointText && pointText) {
        engine::GameObject* gain = addPointText->gameObject();
        gain->SetActive(true);
        addPointText->set_color(engine::Color::white());
        // With 150 coins now and 120 before, the text reads "+30".
        addPointText->set_text("+" + std::to_string(have - GameSaveData::GetPrevHavePoint()));
        engine::Vector3 p = gain->transform()->localPosition();
        gain->transform()->set_localPosition({p.x, GAIN_START_Y, p.z});
        // Local heights are compared, so both texts need parents with the same origin and scale. A
        // counter at 100 makes the gain text stop at 80.
        float endY = pointText->transform()->localPosition().y - GAIN_END_BELOW_COUNTER;
        mAnim.push_back(DelayTween::MoveLocalY(gain, endY, GAIN_MOVE_TIME)
                            .SetDelay(COUNT_UP_DELAY)
                            .SetEase(engine::EaseType::EaseOutQuad));
        engine::Ref<engine::TextMesh> text = addPointText;
        mAnim.push_back(DelayTween::Value(gain, 1.0f, 0.0f, GAIN_FADE_TIME,
                                          [text](float a) {
                                              if (text) text->set_color({1, 1, 1, a});
                                          })
                            .SetDelay(COUNT_UP_DELAY)
                            .SetEase(engine::EaseType::Linear));
    }
    // Begins at the number on display, not at the previous saved total, so the counter doesn't
    // jump when the count starts.
    mAnim.push_back(DelayTween::Value(gameObject(), mShownPoint, have, COUNT_UP_TIME,
                                      [self](int v) {
                                          if (self) self->SetPointText(v);
                                      })
                        .SetDelay(COUNT_UP_DELAY)
                        .SetEase(engine::EaseType::Linear)
                        .OnStart([self] {
                            if (!self) return;
                            // Played once directly, because the repeating call makes its first
                            // sound only after one interval.
                            self->PlaySeRateCountUp();
                            self->InvokeRepeating(Methods::PlaySeRateCountUp, COUNT_UP_SE_INTERVAL, COUNT_UP_SE_INTERVAL);
                        })
                        .OnComplete([self] {
                            if (!self) return;
                            // Reads the total again, so the counter ends on the current one even
                            // if coins changed during the count.
                            self->SetPointText(GameSaveData::GetHavePoint());
                            self->CancelInvoke(Methods::PlaySeRateCountUp);
                        }));
    // Uses the same delay as the count-up, so the vibration falls together with its start.
    mAnim.push_back(DelayTween::DelayedCall(COUNT_UP_DELAY, [self] {
        if (self) self->VibrateOnGain();
    }));
}

void CommonUIManager::VibrateOnGain() {
    if (isPlayVibe && GameSaveData::IsPlayVibe()) VibrationManager::Vibration(-1, 1, true);
}

void CommonUIManager::StopAddPointAnim() {
    // Cancels what a gain animation still has scheduled, so nothing reappears after the stop.
    for (auto& h : mAnim) h.Kill();
    mAnim.clear();
    // The repeating sound is an invoke and not a tween, so killing the handles in mAnim doesn't
    // reach it.
    CancelInvoke(Methods::PlaySeRateCountUp);
    if (addPointText) addPointText->gameObject()->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance()) audio->SeStop(AudioManager::SE_INDEX::RESULT_SCORE_UP);
    // A count cut off midway would leave an in-between number, so the saved total is written at
    // once.
    SetPointText(GameSaveData::GetHavePoint());
    isPlayVibe = false;
}

// Ends a running gain when showing as well as when hiding. It switches the counter's parent, so
// everything else under that parent appears and disappears with it.
void CommonUIManager::SetActivePoint(bool _value) {
    StopAddPointAnim();
    if (pointText && pointText->transform()->parent()) pointText->transform()->parent()->gameObject()->SetActive(_value);
}

void CommonUIManager::SetActiveOptionButton(bool _value) {
    if (optionButtonObj) optionButtonObj->SetActive(_value);
    // Has to follow the switch above: if the button is also listed in hideRecordObj, it stays
    // hidden while recording.
    if (DebugManager::IsRecordVideo()) HideRecordObjects();
}

void CommonUIManager::ClickOptionButton() {
    // Blocked input returns before the sound, so an ignored press is silent too.
    if (ScreenInput::Blocked()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    if (optionDialog) optionDialog->OpenDialog();
}

// Also reached by name through the Methods table for the repeating call, so the name there and the
// registration in the header must keep matching.
void CommonUIManager::PlaySeRateCountUp() {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SePlay(AudioManager::SE_INDEX::RESULT_SCORE_UP, false, 0, COUNT_UP_SE_VOLUME);
}
