/*
 * Shows and hides the invitation panel and turns its buttons into game state changes.
 * IsDueAfterWin only answers whether an invitation is due; opening it is up to the caller through
 * Show. The panel's visibility lives in rootObj alone, which IsShowing reads back.
 */
#include "modes/MiniGameManager.h"

#include "engine/Engine.h"
#include "framework/GameManager.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"
#include "services/Kestrova.h"

namespace {

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

void Enter(GameManager::StateType state) {
    if (GameManager* game = GameManager::Instance()) game->SetState(state);
}

}  // namespace

bool MiniGameManager::IsDueAfterWin(int raisedLevel) {
    Kestrova* service = Kestrova::Find();
    if (!service || service->GetTestType() != Kestrova::TEST_TYPE::TEST_B) return false;
    // The level was raised by the win: H - 1 is the level won (2 itself is left out).
    return raisedLevel > 3 && (raisedLevel - 1) % 10 == 2;
}

void MiniGameManager::Awake() { Hide(); }

void MiniGameManager::Update() {
    if (!IsShowing() || !afterglow) return;
    afterglow->Rotate({0, 0, AFTERGLOW_SPEED * engine::Time::deltaTime()});
}

void MiniGameManager::Init() {
    if (noThanksButton) noThanksButton->SetActive(false);
}

void MiniGameManager::Show() {
    if (rootObj) rootObj->SetActive(true);
    Init();
}

void MiniGameManager::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

void MiniGameManager::ClickPlayButton() {
    PlayButtonSound();
    Hide();
    Enter(GameManager::StateType::MINI_GAME);
}

void MiniGameManager::ClickRewardButton() {
    AdManager* ads = AdManager::Instance();
    // Without a ready video the tap does nothing, not even a sound. The panel stays up during the
    // request and is closed by the callback.
    if (!ads || !ads->IsRewardedVideoAvailable()) return;
    PlayButtonSound();
    ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::FIRST_PERSON_VIEW,
                           AdManager::CallBackCompleteRewardedVideo::Bind(this, &MiniGameManager::CompleteRewardedVideo));
}

void MiniGameManager::CompleteRewardedVideo(bool _success) {
    // A failed video leaves the panel open, so the player can still choose either button.
    if (!_success) return;
    Hide();
    Enter(GameManager::StateType::MINI_GAME);
}

void MiniGameManager::ClickNoThanksButton() {
    PlayButtonSound();
    Hide();
    Enter(GameManager::StateType::DRAW);
}
