/*
 * Runs the mini game's result panel from payment to the way out. Show takes the counts and points
 * from the scene, pays the points and starts the roulette and the delayed no-thanks button. A tap
 * on the video button freezes the roulette and starts AskVideo, whose callback pays the rest or
 * just offers the next button. getPointNum, fixed in Show, is the base of every later sum, and the
 * two routine handles let Hide and Show call off steps still waiting.
 */
#include "modes/MiniGameResultManager.h"

#include <string>

#include "battle/MainScene.h"
#include "battle/screens/ResultCoin.h"
#include "battle/screens/Roulette.h"
#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace {

using SE = AudioManager::SE_INDEX;

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void PlaySe(SE se, float volume = 1.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(se, false, 0, volume);
}

bool VideoReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsRewardedVideoAvailable();
}

}  // namespace

void MiniGameResultManager::Awake() {
    // Brings the root to its parent's origin, wherever it was placed in the scene, before hiding
    // it.
    if (rootObj) rootObj->transform()->set_localPosition({0, 0, 0});
    Hide();
    SetActive(confettiEffect, false);
}

int MiniGameResultManager::Multiplier() const { return roulette ? roulette->CheckResult() : 1; }

void MiniGameResultManager::Show() {
    // While a video is being recorded the panel stays closed and the points are not paid either,
    // as the payment comes further down.
    if (DebugManager::IsRecordVideo()) return;
    SetActive(confettiEffect, false);
    SetActive(rootObj, true);
    if (MainScene* battle = MainScene::instance.get()) battle->SetActiveButton(false);
    SetActive(nextButton, false);
    if (roulette) roulette->gameObject()->SetActive(false);
    SetActive(doubleCoinsButton, false);
    SetActive(noThanksButton, false);
    // Nothing else clears this flag, so without the reset the video button would stay dead after
    // its first use. A request still waiting from an earlier opening is called off as well.
    clickDoubleCoinsButtonFlg = false;
    if (askVideoMethod) StopRoutine(askVideoMethod);
    askVideoMethod = {};

    StartRoutine(Crackers());
    SetActive(confettiEffect, true);
    if (confettiEffect)
        if (auto* confetti = confettiEffect->GetComponent<engine::ParticleSystem>()) confetti->Play();

    const MiniGameScene* game = MiniGameScene::Find();
    for (int c = 0; c < MiniGameScene::COLOR_NUM; ++c)
        if (auto& text = hitBalloonNumText[static_cast<size_t>(c)])
            text->set_text("x" + std::to_string(game ? game->hitBalloonNum[static_cast<size_t>(c)] : 0));

    getPointNum = game ? game->GetPoint : 0;
    if (getPoint) {
        if (engine::Transform* line = getPoint->transform()->parent()) line->gameObject()->SetActive(true);
        getPoint->set_text("+" + std::to_string(getPointNum));
    }
    PayCoins(getPointNum);

    SetActive(nextButton, false);
    if (roulette) {
        roulette->gameObject()->SetActive(true);
        roulette->Show();
    }
    SetActive(doubleCoinsButton, true);
    SetActive(noThanksButton, false);
    StopNoThanks();
    showNoThanksButtonMethod = StartRoutine(ShowNoThanks());
    // Fills in the reward texts and the fade at once, so the panel does not show old values until
    // the next frame.
    Update();
}

// Used for both the base payment and the video's extra. The old total must be recorded before the
// addition.
void MiniGameResultManager::PayCoins(int amount) {
    GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), true);
    GameSaveData::AddHavePoint(amount, true);
    if (resultCoin) resultCoin->Show(false);
    StartRoutine(AddPointAnim());
}

engine::Routine MiniGameResultManager::AddPointAnim() {
    co_await engine::WaitForSeconds(ADD_POINT_ANIM_DELAY);
    // No handle is kept for this routine, so Hide cannot stop it; this test keeps the animation
    // from starting after the panel has closed.
    if (!IsShowing()) co_return;
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->PlayAddPointAnim();
}

engine::Routine MiniGameResultManager::Crackers() {
    PlaySe(SE::CRACKER, CRACKER_VOLUME);
    co_await engine::WaitForSeconds(0.15f);
    PlaySe(SE::CRACKER, CRACKER_VOLUME);
    co_await engine::WaitForSeconds(0.15f);
    PlaySe(SE::CRACKER, CRACKER_VOLUME);
}

void MiniGameResultManager::Update() {
    if (!IsShowing()) return;
    // Asked anew each frame, because a video can become ready or go away while the panel is open.
    SetActive(doubleCoinsFade, !VideoReady());
    const std::string reward = std::to_string(getPointNum * Multiplier());
    if (rewardText_0) rewardText_0->set_text(reward);
    if (rewardText_1) rewardText_1->set_text(reward);
}

void MiniGameResultManager::StopNoThanks() {
    if (showNoThanksButtonMethod) StopRoutine(showNoThanksButtonMethod);
    showNoThanksButtonMethod = {};
}

engine::Routine MiniGameResultManager::ShowNoThanks() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    SetActive(noThanksButton, true);
    // Emptied at the end so that StopNoThanks does not try to stop a finished routine.
    showNoThanksButtonMethod = {};
}

void MiniGameResultManager::ClickDoubleCoinsButton() {
    if (clickDoubleCoinsButtonFlg || !VideoReady() || ScreenInput::Blocked()) return;
    // Set before the wait, so further taps cannot start a second request.
    clickDoubleCoinsButtonFlg = true;
    PlaySe(SE::BUTTON_COMMON);
    // The roulette stops now because the multiplier is read again only after the video. Stopping
    // the timer keeps a no-thanks button that is not up yet from appearing meanwhile.
    if (roulette) roulette->Stop();
    StopNoThanks();
    askVideoMethod = StartRoutine(AskVideo());
}

engine::Routine MiniGameResultManager::AskVideo() {
    co_await engine::WaitForSeconds(VIDEO_DELAY);
    // The wait is over, so the handle is dropped and a Hide from here on has no routine to stop.
    askVideoMethod = {};
    AdManager* ads = AdManager::Instance();
    // The video went away during the wait: no request would ever answer, so lead on at once.
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        CompleteDoubleCoinsRewardedVideo(false);
        co_return;
    }
    ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::LEVEL_WIN,
                           AdManager::CallBackCompleteRewardedVideo::Bind(this, &MiniGameResultManager::CompleteDoubleCoinsRewardedVideo));
}

void MiniGameResultManager::CompleteDoubleCoinsRewardedVideo(bool _success) {
    // The answer can arrive after the panel has closed; it then pays nothing and leaves the
    // buttons alone.
    if (!IsShowing()) return;
    if (!_success) {
        // Nothing more is paid; the arrow stays frozen, and the way on is the next button, which
        // takes the spent button's place (left showing, the spent one would take its taps).
        SetActive(doubleCoinsButton, false);
        SetActive(nextButton, true);
        return;
    }
    SetActive(nextButton, true);
    if (roulette) roulette->gameObject()->SetActive(false);
    SetActive(doubleCoinsButton, false);
    SetActive(noThanksButton, false);
    const int m = Multiplier();
    // The base was paid in Show. With 40 points and a multiplier of 3, this pays 120 - 40 = 80 and
    // the line shows +120; a multiplier of 1 pays 0.
    PayCoins(getPointNum * m - getPointNum);
    if (getPoint) getPoint->set_text("+" + std::to_string(getPointNum * m));
}

void MiniGameResultManager::ClickNextButton() {
    // The panel is hidden at the end of this method, so a second tap stops here and the state is
    // not set twice.
    if (!IsShowing() || ScreenInput::Blocked()) return;
    PlaySe(SE::BUTTON_COMMON);
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::StateType::DRAW);
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::NONE, true);
    Hide();
}

void MiniGameResultManager::Hide() {
    // Both waiting steps are called off, or a closed panel could still bring up its button or ask
    // for a video. Awake calls this too, when the handles are still empty, hence the tests.
    StopNoThanks();
    if (askVideoMethod) StopRoutine(askVideoMethod);
    askVideoMethod = {};
    if (CommonUIManager* hud = CommonUIManager::Find()) hud->StopAddPointAnim();
    SetActive(rootObj, false);
}
