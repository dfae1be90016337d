/*
 * Runs the claim panel. Show calls Init, which reads the clock and the stored progress, and then
 * picks the buttons; a tap on OK or a successful video leads to GetItem, which grants the cell at
 * getPresentNum, stores the progress and redraws the ticks. getPresentNum is both the count of
 * cells handed out and the index of the next one, so after the last cell it equals TableLength().
 * enableClickFlg shuts out taps from the start of a claim until its routine or callback opens it
 * again.
 */
#include "modes/DailyBonus.h"

#include <cstdio>

#include "drawing/SkinListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "engine/tween/KeyTween.h"
#include "framework/CommonUIManager.h"
#include "framework/GameSaveData.h"
#include "modes/CoinBurst.h"
#include "presentation/AudioManager.h"
#include "services/AdManager.h"

namespace {

void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}

bool VideoReady() {
    AdManager* ads = AdManager::Instance();
    return ads && ads->IsRewardedVideoAvailable();
}

// What a cell other than coins unlocks, by kind and variant; variants past the table give 0.
int UnlockNumber(DailyItem::DAILY_ITEM kind, int num) {
    using K = DailyItem::DAILY_ITEM;
    // An initializer_list has no index operator, hence begin()[num]. FACE with num 1 gives 27; num
    // 4 or -1 gives 0.
    auto pick = [num](std::initializer_list<int> row) {
        return num >= 0 && num < static_cast<int>(row.size()) ? row.begin()[num] : 0;
    };
    switch (kind) {
        case K::INK: return pick({4, 9, 0, 0});
        case K::SKIN: return pick({24, 25, 26, 20});
        case K::HEAD: return pick({15, 2, 0, 0});
        case K::FACE: return pick({29, 27, 41, 38});
        case K::BODY: return pick({2, 0, 0, 0});
        case K::LEAGS: return pick({15, 2, 0, 0});
        case K::FEET: return pick({11, 0, 0, 0});
        case K::COIN: break;
    }
    return 0;
}

SkinListManager::Type SkinPart(DailyItem::DAILY_ITEM kind) {
    using K = DailyItem::DAILY_ITEM;
    switch (kind) {
        case K::HEAD: return SkinListManager::Type::HEAD;
        case K::FACE: return SkinListManager::Type::FACE;
        case K::BODY: return SkinListManager::Type::BODY;
        case K::LEAGS: return SkinListManager::Type::LEGS;
        case K::FEET: return SkinListManager::Type::FEET;
        // SKIN lands here. COIN and INK would too, but GetItem deals with both before it asks.
        default: return SkinListManager::Type::SPECIAL;
    }
}

}  // namespace

// ---------------------------------------------------------------- DailyItem

void DailyItem::Check(bool _enable) {
    if (checkObj) checkObj->SetActive(_enable);
}

void DailyItem::CheckAnimation() {
    if (checkObj) {
        checkObj->SetActive(true);
        // Flattened first so that the tween has something to grow. The UpdateTable call later in
        // GetItem only switches the tick on and leaves the scale to the tween.
        checkObj->transform()->set_localScale({0, 0, 1});
        engine::DelayTween::Scale(checkObj.get(), {1, 1, 1}, 0.2f).SetEase(engine::EaseType::Linear);
    }
    engine::DelayTween::PunchRotation(gameObject(), {0, 0, 20});
}

// ---------------------------------------------------------------- DailyBonus

engine::LocalDateTime DailyBonus::ClockReading() const {
    engine::LocalDateTime now = engine::Device::Now();
    // Widened before the product, since 600000 hours in seconds would no longer fit a 32-bit int.
    if (debugAddHours != 0) now = now.AddSeconds(static_cast<int64_t>(debugAddHours) * 3600);
    return now;
}

std::string DailyBonus::StoredDueTime() {
    std::string text = engine::PlayerPrefs::GetString(PREF_NEXT_PRESENT_DAY_TIME, defaultDayTime);
    // defaultDayTime stands for none stored. Any other text returned from here has parsed, so a
    // caller that rules out defaultDayTime can read the date without a further test.
    if (text != defaultDayTime && !engine::LocalDateTime::Parse(text)) {
        engine::Log::Warning("Daily bonus: the stored due time \"" + text + "\" is not a date; counted as none stored.");
        return defaultDayTime;
    }
    return text;
}

std::string DailyBonus::Countdown(int64_t secondsLeft) {
    if (secondsLeft <= 0) return "00:00:00";
    char buf[16];
    // The remainders keep each field to two digits, so 8 characters and the end mark fit the
    // buffer. 90061 s reads 01:01:01.
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(secondsLeft / 3600 % 24),
                  static_cast<int>(secondsLeft / 60 % 60), static_cast<int>(secondsLeft % 60));
    return buf;
}

void DailyBonus::Init() {
    SetActive(obj, false);
    nowDate = ClockReading();
    nowString = nowDate.ToString();
    nextPresentString = StoredDueTime();
    nextPresentDate = engine::LocalDateTime::Parse(nextPresentString).value_or(engine::LocalDateTime{});
    // A negative stored count would index before the table, so it is raised to 0.
    getPresentNum = std::max(0, engine::PlayerPrefs::GetInt(PREF_GET_PRESENT_NUM, 0));
    UpdateTable();
    // With no stored time the claim is open whatever the clock says; with one, it opens in the
    // very second it falls due, at a difference of 0.
    if (nextPresentString == defaultDayTime) {
        getableFlg = true;
    } else {
        getableFlg = nextPresentDate.ToSeconds() - nowDate.ToSeconds() <= 0;
        engine::Log::Info(getableFlg ? "ログボ獲得！" : "ログボはまだ早い。");
    }
}

void DailyBonus::UpdateTable() {
    // With getPresentNum 3, cells 0 to 2 are ticked and the frame below moves to cell 3.
    for (int i = 0; i < TableLength(); ++i)
        if (DailyItem* item = itemList[static_cast<size_t>(i)].get()) item->Check(i < getPresentNum);
    if (getPresentNum >= TableLength()) {
        SetActive(getFrame, false);
        return;
    }
    if (getFrame && itemList[static_cast<size_t>(getPresentNum)]) {
        engine::Transform* f = getFrame->transform();
        const engine::Vector3 cell = itemList[static_cast<size_t>(getPresentNum)]->transform()->position();
        // Only x and y come from the cell, so the frame keeps its own depth.
        f->set_position({cell.x, cell.y, f->position().z});
    }
}

void DailyBonus::Show() {
    Init();
    SetActive(obj, true);
    if (getableFlg) {
        SetActive(okButton, true);
        SetActive(rewardButton, false);
        SetActive(noThanksButton, false);
    } else {
        SetActive(okButton, false);
        SetActive(rewardButton, true);
        SetActive(noThanksButton, false);
        StartNoThanks();
    }
    SetActive(returnButton, true);
    // The Update call below sets the fade at once and uses up the zero interval; the countdown is
    // written by the next Update that finds the interval below zero.
    intervalTime = 0;
    Update();
    StartRoutine(PulseFrame());
}

engine::Routine DailyBonus::PulseFrame() {
    co_await engine::NextFrame();
    if (!getFrame) co_return;
    // Each Show runs this again. Stopping the old tween and going back to scale 1 keeps the pulse
    // between 1 and 1.05 instead of starting from wherever the last one stood.
    engine::KeyTween::Stop(getFrame.get());
    getFrame->transform()->set_localScale({1, 1, 1});
    engine::KeyTween::ScaleTo(getFrame.get(), engine::KeyTween::Hash({"x", 1.05f, "y", 1.05f, "time", 0.5f, "easetype",
                                                                      engine::EaseType::Linear, "looptype",
                                                                      engine::LoopType::PingPong}));
}

void DailyBonus::Update() {
    // Checked on every call, outside the one-second interval, because a video can become ready
    // while the panel is open.
    SetActive(rewardFade, !VideoReady() || getPresentNum >= TableLength());
    if (intervalTime >= 0) {
        intervalTime -= engine::Time::deltaTime();
        return;
    }
    intervalTime = 1;
    if (!dayTimeText) return;
    const engine::LocalDateTime reading = ClockReading();
    // Read anew at each refresh, so a free claim made while the panel is open shows in the
    // countdown.
    const std::string due = StoredDueTime();
    const int64_t left = due == defaultDayTime ? 0
                                               : engine::LocalDateTime::Parse(due)->ToSeconds() - reading.ToSeconds();
    dayTimeText->set_text(Countdown(left));
}

void DailyBonus::StartNoThanks() {
    // Ends a wait still under way, so at most one is pending and the handle belongs to it.
    StopNoThanks();
    showNoThanksButtonMethod = StartRoutine(ShowNoThanks());
}

void DailyBonus::StopNoThanks() {
    if (showNoThanksButtonMethod) StopRoutine(showNoThanksButtonMethod);
    showNoThanksButtonMethod = {};
}

engine::Routine DailyBonus::ShowNoThanks() {
    co_await engine::WaitForSeconds(NO_THANKS_DELAY);
    SetActive(noThanksButton, true);
    // The routine is over, so the handle is cleared and a later StopNoThanks has nothing to stop.
    showNoThanksButtonMethod = {};
}

void DailyBonus::ClickOk() {
    if (!enableClickFlg || getPresentNum >= TableLength()) return;
    PlayButtonSound();
    StartRoutine(_Ok());
    SetActive(okButton, false);
    SetActive(returnButton, false);
    // Stays false until _Ok has waited OK_WAIT; reward and close taps do nothing in between.
    enableClickFlg = false;
}

engine::Routine DailyBonus::_Ok() {
    GetItem(false);
    co_await engine::WaitForSeconds(OK_WAIT);
    SetActive(rewardButton, true);
    SetActive(returnButton, true);
    StartNoThanks();
    enableClickFlg = true;
}

void DailyBonus::ClicRewardButton() {
    if (!enableClickFlg || !VideoReady() || getPresentNum >= TableLength()) return;
    PlayButtonSound();
    // Without this the delayed button could appear while the video runs.
    StopNoThanks();
    SetActive(rewardButton, false);
    SetActive(noThanksButton, false);
    SetActive(returnButton, false);
    enableClickFlg = false;
    if (AdManager* ads = AdManager::Instance())
        ads->ShowRewardedVideo(AdManager::RewardedVideoPlacementType::DAILY_BONUS,
                               AdManager::CallBackCompleteRewardedVideo::Bind(this, &DailyBonus::CompleteRewardedVideo));
}

void DailyBonus::CompleteRewardedVideo(bool _success) {
    if (_success) GetItem(true);
    // With _success false nothing is granted, but taps work again and the panel still closes after
    // AUTO_CLOSE_WAIT.
    enableClickFlg = true;
    StartRoutine(_AutoClose());
}

engine::Routine DailyBonus::_AutoClose() {
    co_await engine::WaitForSeconds(AUTO_CLOSE_WAIT);
    SetActive(obj, false);
    StopNoThanks();
}

void DailyBonus::ClickClose() {
    if (!enableClickFlg) return;
    PlayButtonSound();
    SetActive(obj, false);
    // Without this a pending wait would still switch the button on after the panel has closed.
    StopNoThanks();
}

void DailyBonus::GetItem(bool _reward) {
    if (getPresentNum < 0 || getPresentNum >= TableLength()) return;
    DailyItem* item = itemList[static_cast<size_t>(getPresentNum)].get();
    // An empty slot grants nothing but is still counted as handed out below, so it does not hold
    // up the cells after it.
    if (item) {
        item->CheckAnimation();
        if (item->dailyItem == DailyItem::DAILY_ITEM::COIN) {
            // Must come before AddHavePoint, or the total kept as the previous one would already
            // include the new coins.
            GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), true);
            GameSaveData::AddHavePoint(item->num, true);
            if (CommonUIManager* hud = CommonUIManager::Instance()) hud->PlayAddPointAnim();
            engine::Transform* target = coinMoveAnchor.get();
            if (!target && CommonUIManager::Instance() && CommonUIManager::Instance()->pointText)
                target = CommonUIManager::Instance()->pointText->transform();
            // With neither an anchor nor a HUD text the target stays null, and the burst flies
            // back to the cell. A cell of 1500 coins sends 8.
            if (coinBurst) coinBurst->Play(item->transform()->position(), CoinBurst::CountFor(item->num), target);
        } else if (item->dailyItem == DailyItem::DAILY_ITEM::INK) {
            GameSaveData::SetUnlockInk(UnlockNumber(item->dailyItem, item->num), true);
        } else {
            GameSaveData::SetUnlockSkin(SkinPart(item->dailyItem), UnlockNumber(item->dailyItem, item->num), true);
        }
    }
    // Panel opened at 09:00:00 and OK tapped at 09:05:00: the next free claim is due at 09:00:00
    // the next day. A video claim skips this block.
    if (!_reward) {
        // 24 h after the reading taken when the panel opened, not when OK was tapped.
        nextPresentDate = nowDate.AddSeconds(86400);
        nextPresentString = nextPresentDate.ToString();
        engine::PlayerPrefs::SetString(PREF_NEXT_PRESENT_DAY_TIME, nextPresentString);
    }
    // The last cell takes the count to TableLength(), from where the guards in the click methods
    // and above refuse further claims.
    ++getPresentNum;
    engine::PlayerPrefs::SetInt(PREF_GET_PRESENT_NUM, getPresentNum);
    engine::PlayerPrefs::Save();
    getableFlg = false;
    UpdateTable();
}
