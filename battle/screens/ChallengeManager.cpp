/*
 * Offers the next fight in challenge mode and starts it when the player accepts. Show sets up
 * either the video button or the free one, and a timer brings in the decline button later. Both
 * ways of accepting end in CompleteRewardedVideo, which saves the mode and moves the game to
 * START, while declining moves it to DRAW. The handlers first check that the screen is shown, so a
 * click or video result arriving after Hide changes nothing.
 */
#include "battle/screens/ChallengeManager.h"

#include "battle/screens/RewardScreen.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"
#include "services/Kestrova.h"

namespace {
using RewardScreen::ButtonSound;
using RewardScreen::SetActive;
using RewardScreen::VideoReady;
// Without a Kestrova instance the answer is false, which leads to the free button.
bool AbTypeE() {
    Kestrova* k = Kestrova::instance.get();
    return k && k->GetTestType() == Kestrova::TEST_TYPE::TEST_E;
}
void SetState(GameManager::StateType s) {
    if (GameManager* g = GameManager::Instance()) g->SetState(s);
}
}  // namespace

void ChallengeManager::Awake() { SetActive(rootObj, false); }

void ChallengeManager::Show() {
    SetActive(rootObj, true);
    RewardScreen::CoverBattle();
    Init();
    ShowRewardButton();
}

void ChallengeManager::Init() { SetActive(noThanksButton, false); }

void ChallengeManager::ShowRewardButton() {
    const bool video = AbTypeE();
    SetActive(rewardButton, video);
    SetActive(playButton, !video);
    // A timer from an earlier call is stopped first, so two never run side by side.
    StopNoThanksButton();
    showNoThanksButtonMethod = StartRoutine(ShowNoThanksButton());
}

engine::Routine ChallengeManager::ShowNoThanksButton() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    SetActive(noThanksButton, true);
    // Clears the handle of the finished routine, so StopNoThanksButton has nothing left to stop.
    showNoThanksButtonMethod = {};
}

void ChallengeManager::StopNoThanksButton() {
    if (showNoThanksButtonMethod) StopRoutine(showNoThanksButtonMethod);
    showNoThanksButtonMethod = {};
}

void ChallengeManager::Update() {
    if (!IsShown()) return;
    // Checked each frame because a video can become ready, or stop being so, while the screen is
    // open.
    if (rewardButton && rewardButton->activeSelf()) SetActive(rewardFade, !VideoReady());
    if (afterglow) {
        const engine::Vector3 e = afterglow->localEulerAngles();
        afterglow->set_localEulerAngles({e.x, e.y, e.z + AFTERGLOW_SPEED * engine::Time::deltaTime()});
    }
}

void ChallengeManager::Hide() {
    SetActive(rootObj, false);
    StopNoThanksButton();
}

void ChallengeManager::ClickNoThanksButton() {
    if (!IsShown()) return;
    ButtonSound();
    Hide();
    SetState(GameManager::StateType::DRAW);
}

void ChallengeManager::ClickRewardButton() {
    if (!IsShown() || !VideoReady()) return;
    ButtonSound();
    // Keeps the decline button from appearing behind the video; a failed video shows it from the
    // callback.
    StopNoThanksButton();
    if (AdManager* ads = AdManager::Find())
        ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::FIRST_PERSON_VIEW,
                               AdManager::CallBackCompleteRewardedVideo::Bind(this, &ChallengeManager::CompleteRewardedVideo));
}

void ChallengeManager::ClickPlayButton() {
    if (!IsShown()) return;
    ButtonSound();
    StopNoThanksButton();
    // The free offer takes the same path as a video watched to its end.
    CompleteRewardedVideo(true);
}

void ChallengeManager::CompleteRewardedVideo(bool _success) {
    if (!IsShown()) return;
    if (!_success) {
        SetActive(noThanksButton, true);  // the way on, whatever the video did
        return;
    }
    // Saved before the state change below, so that whatever START sets off already finds the mode
    // active.
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::ACTIVE, true);
    Hide();
    // The save facade lowers the level only in its developer modes: in play the next fight is at
    // the current level.
    GameSaveData::SetHighLevel(GameSaveData::GetHighLevel() - 1, true);
    SetState(GameManager::StateType::START);
}
