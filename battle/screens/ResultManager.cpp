/*
 * Drives the result screen from the end of a fight to the choice of the next screen. Show resets
 * the widgets and then either sets up the retry or pays the win, starts the effects and timers and
 * raises the saved level. The amount paid stays in getPointNum, which Update multiplies for
 * display and the video's completion uses to work out the extra coins. ClickNextButton reads the
 * raised level back to choose where to go, so it relies on Show having run first. Scene references
 * are tested before use, so a scene may leave widgets out.
 */
#include "battle/screens/ResultManager.h"

#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/GiftBoxManager.h"
#include "battle/screens/NewActionManager.h"
#include "battle/screens/ResultCoin.h"
#include "battle/screens/RewardScreen.h"
#include "battle/screens/Roulette.h"
#include "modes/MiniGameManager.h"
#include "drawing/WeaponListManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameDataParams.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"
#include "services/Kestrova.h"

using State = GameManager::StateType;
using SE = AudioManager::SE_INDEX;

namespace {

void SetActive(const engine::Ref<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

void PlaySe(SE se, float volume = 1.0f, float delay = 0.0f) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(se, false, 0, volume, 1, delay);
}

// False as well when there is no ad manager, which keeps the multiplier button faded and without
// effect.
bool VideoReady() {
    AdManager* ads = AdManager::Find();
    return ads && ads->IsRewardedVideoAvailable();
}

void EnterState(State s) {
    if (GameManager* game = GameManager::Instance()) game->SetState(s);
}

}  // namespace

// ---------------------------------------------------------------- rules

int ResultManager::GetPointDigit(int num, int digit) {
    // high becomes 10 to the power of digit; the remainder drops the higher digits and the
    // division the lower ones. For num 47, digit 1 gives 47 % 10 / 1 = 7 and digit 2 gives 47 %
    // 100 / 10 = 4. digit must be at least 1, as 0 would divide by zero, and at most 9, as 10
    // overflows high.
    int high = 1;
    for (int i = 0; i < digit; ++i) high *= 10;
    return (num % high) / (high / 10);
}

ResultManager::WinPay ResultManager::PayOfWin(int L, int P, int D, bool boss) {
    // True for levels ending in 5 only; those ending in 0 are told apart further down.
    const bool fifth = L % 5 == 0 && L % 10 != 0;
    const int base = fifth ? 300 : 100;
    // One hit is enough to lose the badge and the full burst, and the boss flag then adds nothing:
    // level 15 pays 300, level 20 pays 100.
    if (D >= 1) return {base, false, false};
    // Without a hit, the higher rates hold up to ten levels per pack. With 2 packs, level 15 pays
    // 500, level 20 pays 300 and level 13 pays 200; level 25 is past the limit and pays 300, or
    // 1000 against a boss.
    if (L <= P * 10) return {L % 10 == 0 ? 300 : fifth ? 500 : 200, true, true};
    return {boss ? 1000 : base, true, true};
}

ResultManager::NextScreen ResultManager::NextAfterWin(int H, bool testB) {
    // H was raised when the win was shown, so the level just won is one below it.
    const int won = H - 1;
    // Tested before the new-attack borders, so it wins where both apply. H = 13 means level 12 was
    // won and qualifies; H = 3, level 2, is excluded.
    if (won % 10 == 2 && testB && H != 3) return NextScreen::MINI_GAME;
    for (int i = 2; i >= 0; --i)
        if (won == GameDataParams::actionOpneBorder[i]) return NextScreen::NEW_ACTION;
    return NextScreen::GIFT_BOX_OR_HUB;
}

// ---------------------------------------------------------------- life cycle

void ResultManager::Awake() {
    if (rootObj) rootObj->transform()->set_localPosition({0, 0, 0});
    // Kept as the fixed base for SetHeadline, so it has to be read before a headline is first
    // moved.
    if (resultSprite) resultSpriteLocalPosDef = resultSprite->transform()->localPosition();
    Hide();
    SetActive(confettiEffect, false);
}

// Keeps the flag and the routine handle in step when the component is switched off during the
// delay.
void ResultManager::OnDisable() { StopNoThanks(); }

bool ResultManager::IsShown() const { return rootObj && rootObj->activeInHierarchy(); }

void ResultManager::Update() {
    if (!IsShown()) return;
    SetActive(doubleCoinsFade, !VideoReady());
    // Asked again each frame, so the amounts shown follow the arrow while it swings. Without a
    // roulette the factor is 1.
    const int multiplied = getPointNum * (roulette ? roulette->CheckResult() : 1);
    if (rewardText_0) rewardText_0->set_text(std::to_string(multiplied));
    if (rewardText_1) rewardText_1->set_text(std::to_string(multiplied));
    // A developer's shortcut: one more win on the spot.
    if (DebugManager::IsDeveloperBuild() && engine::Input::GetKeyDown(engine::KeyCode::Space)) Show(true);
}

// ---------------------------------------------------------------- showing

void ResultManager::Show(bool _win) {
    if (DebugManager::IsRecordVideo()) return;
    // Read before the level is raised below; the events, the pay and the strip all use this value.
    const int L = thisStageLevel = GameSaveData::GetHighLevel();
    engine::Log::Info("終了:Level_" + std::to_string(L));

    SetActive(confettiEffect, false);
    SetActive(rootObj, true);
    RewardScreen::CoverBattle();
    if (MainScene* battle = MainScene::Find()) battle->SetActiveButton(false);
    if (perfectSprite) perfectSprite->gameObject()->SetActive(false);
    SetActive(nextButton, false);
    SetActive(retryButton, false);
    if (roulette) roulette->gameObject()->SetActive(false);
    SetActive(doubleCoinsButton, false);
    SetActive(noThanksButton, false);
    SetActive(formulaAnchor, false);
    isWin = _win;
    // This is the one place that allows the multiplier button again, so it works once per result.
    clickDoubleCoinsButtonFlg = false;
    Kestrova* kestrova = Kestrova::Find();

    // A loss returns from this branch: no coins are paid and the level stays as it is.
    if (!_win) {
        if (kestrova) kestrova->StageProgressionEvent(Kestrova::EVENT_STATUS::FAILED, L);
        SetHeadline("Lose", LOSE_OFFSET_Y);
        SetActive(retryButton, true);
        if (engine::GameObject* strip = StripObject()) strip->SetActive(false);
        if (engine::GameObject* line = CoinLine()) line->SetActive(false);
        if (resultCoin) resultCoin->Hide();
        if (!rootObj) LeaveToHub();  // no screen in this scene: the retry is taken at once
        return;
    }

    if (kestrova) kestrova->StageProgressionEvent(Kestrova::EVENT_STATUS::COMPLETED, L);
    for (float delay : CRACKER_DELAYS) PlaySe(SE::CRACKER, CRACKER_VOLUME, delay);
    SetActive(confettiEffect, true);
    // Has to come before Pay, so that the stored previous balance is the one without the new
    // coins.
    GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), false);
    if (engine::GameObject* line = CoinLine()) line->SetActive(true);

    // A bonus stage pays a fixed sum whatever the hits or level, shows no badge and hides the
    // level strip. The flag is cleared here, so it holds for one win.
    if (GameSaveData::IsBonusStage()) {
        Pay(BONUS_STAGE_COINS);
        if (resultCoin) resultCoin->Show(true);
        SetHeadline("Clear", CLEAR_OFFSET_Y);
        GameSaveData::set_IsBonusStage(false);
        if (engine::GameObject* strip = StripObject()) strip->SetActive(false);
    } else {
        WeaponListManager* weapons = WeaponListManager::Find();
        const int packs = weapons ? weapons->GetOpenWeaponPackNum() : 0;
        MainScene* battle = MainScene::Find();
        CharacterScript* me = battle ? battle->myChara.get() : nullptr;
        // With no battle or fighter to ask, the hits count as 0 and the boss flag as false.
        const WinPay pay = PayOfWin(L, packs, me ? me->DamageCount : 0, battle && battle->IsBossStage);
        Pay(pay.coins);
        if (resultCoin) resultCoin->Show(pay.allCoins);
        if (pay.badge) ShowBadge();
        SetHeadline("Win", 0);
        if (engine::GameObject* strip = StripObject()) strip->SetActive(true);
        CheckBonusStage();
    }
    StartRoutine(_AddCoinAnime());

    SetActive(nextButton, false);
    SetActive(retryButton, false);
    if (roulette) {
        roulette->gameObject()->SetActive(true);
        roulette->Show();
    }
    SetActive(doubleCoinsButton, true);
    SetActive(noThanksButton, false);
    StartNoThanks();
    FillStrip(L);
    for (int level : REVIEW_LEVELS)
        if (L == level && kestrova) kestrova->ShowReviewDialog();
    // The coins and the level go to the store together.
    GameSaveData::SetHighLevel(L + 1, false);
    engine::PlayerPrefs::Save();
    if (!rootObj) ClickNextButton();  // no screen in this scene: lead on with the coins as paid
}

// Sets the base amount for the multiplier and adds the coins without saving; Show saves once the
// level is raised too.
void ResultManager::Pay(int coins) {
    getPointNum = coins;
    if (getPoint) getPoint->set_text("+" + std::to_string(coins));
    GameSaveData::AddHavePoint(coins, false);
}

void ResultManager::SetHeadline(const char* name, float offsetY) {
    if (!resultSprite) return;
    resultSprite->SetSprite(name);
    // Offsets start from the position stored in Awake, not the current one, so results shown one
    // after another don't push the headline further each time.
    const engine::Vector3 p = resultSpriteLocalPosDef;
    resultSprite->transform()->set_localPosition({p.x, p.y + offsetY, p.z});
}

void ResultManager::ShowBadge() {
    if (!perfectSprite) return;
    engine::GameObject* badge = perfectSprite->gameObject();
    badge->SetActive(true);
    // Zero width and height keep the badge out of sight during the tween's delay; it reaches full
    // size about 1 s after the call.
    badge->transform()->set_localScale({0, 0, 1});
    engine::DelayTween::Scale(badge, {1, 1, 0}, BADGE_TIME).SetDelay(BADGE_DELAY).SetEase(engine::EaseType::EaseOutBack);
}

// Fills the five-level strip around L. For L = 13 the first level is 11, the end labels read 11
// and 15, and the icons at index 0 to 2 are lit, for levels 11 to 13.
void ResultManager::FillStrip(int L) {
    const int first = StripFirst(L);
    if (stageNumText.size() > 0 && stageNumText[0]) stageNumText[0]->set_text(std::to_string(first));
    if (stageNumText.size() > 1 && stageNumText[1]) stageNumText[1]->set_text(std::to_string(first + 4));
    for (size_t i = 0; i < stageIcons.size(); ++i) {
        SetActive(stageIcons[i], static_cast<int>(i) <= L - first);
        if (i < stageNoTexts.size() && stageNoTexts[i]) stageNoTexts[i]->set_text(std::to_string(first + static_cast<int>(i)));
        if (i < bonusBoxs.size() && bonusBoxs[i]) bonusBoxs[i]->gameObject()->SetActive(false);
    }
    SetActive(bossIcon, false);
    SetActive(multiIcon, false);
    const int last = GetPointDigit(L, 1);
    // Last digits 1 to 5 show multiIcon; 6 to 9 and 0 show bossIcon. Level 13 gets the first,
    // levels 18 and 20 the second.
    SetActive(last >= 1 && last <= 5 ? multiIcon : bossIcon, true);
}

// Finds the strip through the scene tree, as the grandparent of the first icon that is set. Moving
// the icons to another depth would make Show switch the wrong object. Null when there is no icon
// or it has no grandparent.
engine::GameObject* ResultManager::StripObject() const {
    for (const auto& icon : stageIcons) {
        if (!icon) continue;
        engine::Transform* parent = icon->transform()->parent();
        engine::Transform* grand = parent ? parent->parent() : nullptr;
        return grand ? grand->gameObject() : nullptr;
    }
    return nullptr;
}

// The coin line is taken to be the direct parent of the amount text, so hiding it hides whatever
// else sits under that parent.
engine::GameObject* ResultManager::CoinLine() const {
    if (!getPoint) return nullptr;
    engine::Transform* parent = getPoint->transform()->parent();
    return parent ? parent->gameObject() : nullptr;
}

void ResultManager::Hide() {
    // The count-up belongs to the common UI, not to rootObj, so hiding the screen alone would not
    // stop it.
    if (CommonUIManager* ui = CommonUIManager::Find()) ui->StopAddPointAnim();
    SetActive(rootObj, false);
}

// Turns the bonus flag off without testing anything; a normal win calls it.
void ResultManager::CheckBonusStage() {
    GameSaveData::set_IsBonusStage(false);
    engine::Log::Info("ボーナスステージ:オフ");
}

// ---------------------------------------------------------------- routines

engine::Routine ResultManager::_AddCoinAnime() {
    co_await engine::WaitForSeconds(ADD_COIN_ANIME_DELAY);
    if (CommonUIManager* ui = CommonUIManager::Find()) ui->PlayAddPointAnim();
}

void ResultManager::StartNoThanks() {
    // Showing the result again restarts the delay, so two timers never run side by side.
    StopNoThanks();
    showNoThanksButtonMethod = StartRoutine(ShowNoThanksButton());
    noThanksRunning = true;
}

void ResultManager::StopNoThanks() {
    if (noThanksRunning) StopRoutine(showNoThanksButtonMethod);
    noThanksRunning = false;
}

engine::Routine ResultManager::ShowNoThanksButton() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    // Cleared once the wait is over, so StopNoThanks doesn't try to stop a routine that is about
    // to end.
    noThanksRunning = false;
    SetActive(noThanksButton, true);
}

// ---------------------------------------------------------------- the multiplier video

void ResultManager::ClickDoubleCoinsButton() {
    // Ignores a second press and a press with no video ready; the latter leaves the flag unset, so
    // the button can still be used later.
    if (clickDoubleCoinsButtonFlg || !VideoReady()) return;
    clickDoubleCoinsButtonFlg = true;
    PlaySe(SE::BUTTON_COMMON);
    // Stopped before the video, because the factor is read from the roulette only when the reward
    // arrives.
    if (roulette) roulette->Stop();
    StartRoutine(_ClickDoubleCoinsButton());
    // Cancels a no-thanks button still waiting to appear; one already visible stays.
    StopNoThanks();
}

engine::Routine ResultManager::_ClickDoubleCoinsButton() {
    co_await engine::WaitForSeconds(VIDEO_DELAY);
    AdManager* ads = AdManager::Find();
    // The video may have gone in the second since the press; a request then would never answer.
    if (!ads || !ads->IsRewardedVideoAvailable()) {
        engine::Log::Warning("Result: no rewarded video any more; the no-thanks button leads on.");
        OfferWayOn();
        co_return;
    }
    ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::LEVEL_WIN,
                           AdManager::CallBackCompleteRewardedVideo::Bind(this, &ResultManager::CompleteDoubleCoinsRewardedVideo));
}

void ResultManager::CompleteDoubleCoinsRewardedVideo(bool _success) {
    if (!_success) {
        OfferWayOn();
        return;
    }
    // The reward is in, so the next button takes over from the multiplier offer.
    SetActive(nextButton, true);
    if (roulette) roulette->gameObject()->SetActive(false);
    SetActive(doubleCoinsButton, false);
    SetActive(noThanksButton, false);
    const int m = roulette ? roulette->CheckResult() : 1;
    GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), false);
    // The base amount was paid in Show, so only the difference is added: 100 coins at a factor of
    // 3 add 200. This time the call asks for the save itself, as no later step here does it.
    GameSaveData::AddHavePoint(getPointNum * m - getPointNum, true);
    if (resultCoin) resultCoin->Show(false);
    StartRoutine(_AddCoinAnime());
    SetActive(formulaAnchor, false);
    if (getPoint) getPoint->set_text("+" + std::to_string(getPointNum * m));
}

// Without the reward the multiplier is spent; the player leaves with the coins already paid.
void ResultManager::OfferWayOn() {
    // The video's answer can come after the player has left or a new result is up, so the button
    // returns only on a visible win.
    if (!IsShown() || !isWin) return;
    SetActive(noThanksButton, true);
}

// ---------------------------------------------------------------- leaving

void ResultManager::ClickNextButton() {
    PlaySe(SE::BUTTON_COMMON);
    if (isWin) {
        // Reads the saved level, not thisStageLevel, which still holds the level just fought.
        const int H = GameSaveData::GetHighLevel();
        Kestrova* kestrova = Kestrova::Find();
        const bool testB = kestrova && kestrova->GetTestType() == Kestrova::TEST_TYPE::TEST_B;
        switch (NextAfterWin(H, testB)) {
            case NextScreen::MINI_GAME:
                // Each branch falls back to the DRAW state when its screen is absent, so the
                // player is not left without a way on.
                if (MiniGameManager* invite = MiniGameManager::Instance()) invite->Show();
                else EnterState(State::DRAW);
                break;
            case NextScreen::NEW_ACTION:
                if (NewActionManager* newAction = NewActionManager::Instance()) newAction->Show(H - 1);
                else EnterState(State::DRAW);
                break;
            case NextScreen::GIFT_BOX_OR_HUB:
                // The gift box must both exist and be due; the check is skipped when there is no
                // manager.
                if (GiftBoxManager* gift = GiftBoxManager::Find(); gift && GiftBoxManager::CheckGiftBox()) gift->Show();
                else EnterState(State::DRAW);
                break;
        }
    } else {
        EnterState(State::DRAW);
    }
    // Done on every way out, after a win or a loss, so the challenge mode doesn't carry over to
    // the next fight.
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::NONE, true);
    Hide();
}

void ResultManager::ClickRetryButton() {
    PlaySe(SE::BUTTON_COMMON);
    LeaveToHub();
}

// Shared by the retry button and by a loss in a scene without the screen, where no button could be
// pressed.
void ResultManager::LeaveToHub() {
    EnterState(State::DRAW);
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::NONE, true);
    Hide();
}

void ResultManager::DebugClickGiftBoxButton() {
    PlaySe(SE::BUTTON_COMMON);
    // Opens the gift box without asking CheckGiftBox and leaves the game state and the challenge
    // mode as they are.
    if (GiftBoxManager* gift = GiftBoxManager::Instance()) gift->Show();
    Hide();
}
