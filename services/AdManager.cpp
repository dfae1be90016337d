/*
 * Runs rewarded videos for the game and keeps a local reminder notification scheduled. Start
 * subscribes to the ad events, ShowRewardedVideo stores the caller's callback and asks for a
 * video, and the events later lead to CompleteRewardedVideo, which answers it. The reward, a show
 * failure and a timeout after closing all meet there, and the first to arrive uses the callback
 * up. Opening and closing a video also stop and restart game time. Separately, each focus change
 * renews the reminder.
 */
#include "services/AdManager.h"

#include "engine/AdMediation.h"
#include "engine/Device.h"
#include "engine/Random.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "presentation/AudioManager.h"
#include "services/LocalPushNotification.h"

using engine::AdMediation;

namespace {
// Indexed by RewardedVideoPlacementType, so the order must follow that enum.
constexpr const char* kPlacementNames[AdManager::PLACEMENT_NUM] = {
    "End_Level_Winnings", "Shop_item",   "Shop_Money",   "Attack_Upgrade", "Ink_Upgrade",          "New_Weapons",
    "Shop_Weapons",       "More_Chests", "Bonus_Weapon", "Daily_Bonus_RV", "First_Person_View_RV", "New_Attack_Button",
};
constexpr float kVolumeAfterVideo = 0.85f;

constexpr const char* kChannelId = "channelId";
constexpr const char* kChannelName = "Vellicor";
constexpr const char* kChannelDescription = "起動から24時間後ローカルプッシュ通知";
constexpr const char* kReminderTitle = "New Tips!";
// 24 x 3600 seconds, the 24 hours that the channel description speaks of.
constexpr int kReminderDelay = 86400;
constexpr const char* kMessagesJapanese[3] = {"もう全部の武器を描きましたか？", "ユニークな武器を描いてみよう！",
                                              "あなたの挑戦を待っています！"};
constexpr const char* kMessagesEnglish[3] = {"Have you drew all the weapons?", "Try drawing something unique!",
                                             "We are waiting for your challenge!"};
}  // namespace

AdManager::AdManager() {
    for (int i = 0; i < PLACEMENT_NUM; ++i) RewardedVideoPlacementNames[i] = kPlacementNames[i];
}

// A copy neither shares the subscription nor inherits a pending callback.
AdManager::AdManager(const AdManager& o)
    : SingletonCustom<AdManager>(o), RewardedVideoPlacementNames(o.RewardedVideoPlacementNames) {}

// A number outside the table gives an empty string instead of reading past the array.
std::string AdManager::PlacementName(RewardedVideoPlacementType _placementType) {
    int i = static_cast<int>(_placementType);
    return i >= 0 && i < PLACEMENT_NUM ? kPlacementNames[i] : "";
}

void AdManager::Start() {
    // The handlers hold a Ref and test it on each event, so one that arrives when the manager is
    // gone does nothing.
    engine::Ref<AdManager> self(this);
    AdMediation::Listener l;
    l.opened = [self] { if (self) self->RewardedVideoAdOpenedEvent(); };
    l.clicked = [self](const engine::AdPlacement& p) { if (self) self->RewardedVideoAdClickedEvent(p); };
    l.closed = [self] { if (self) self->RewardedVideoAdClosedEvent(); };
    l.availabilityChanged = [self](bool a) { if (self) self->RewardedVideoAvailabilityChangedEvent(a); };
    l.started = [self] { if (self) self->RewardedVideoAdStartedEvent(); };
    l.ended = [self] { if (self) self->RewardedVideoAdEndedEvent(); };
    l.rewarded = [self](const engine::AdPlacement& p) { if (self) self->RewardedVideoAdRewardedEvent(p); };
    l.showFailed = [self](const engine::AdError& e) { if (self) self->RewardedVideoAdShowFailedEvent(e); };
    subscription = AdMediation::Subscribe(std::move(l));
}

// A subscription of 0 means none; resetting it keeps a repeated call from unsubscribing twice.
void AdManager::OnDestroy() {
    if (subscription) AdMediation::Unsubscribe(subscription);
    subscription = 0;
    SingletonCustom<AdManager>::OnDestroy();
}

void AdManager::OnApplicationPause(bool paused) { AdMediation::OnApplicationPause(paused); }

// The argument is ignored: gaining and losing focus both restart the 24 hours, so the reminder
// counts from the last change.
void AdManager::OnApplicationFocus(bool) { SettingLocalPush(); }

void AdManager::SettingLocalPush() {
    if (engine::Device::IsIOS()) return;
    LocalPushNotification::RegisterChannel(kChannelId, kChannelName, kChannelDescription);
    // Clearing first leaves a single reminder pending; otherwise each focus change would add
    // another.
    LocalPushNotification::AllClear();
    // One index serves both languages, so the two message tables must keep the same length as this
    // range.
    int i = engine::Random::Range(0, 3);
    const char* message = engine::Device::IsJapanese() ? kMessagesJapanese[i] : kMessagesEnglish[i];
    LocalPushNotification::AddSchedule(kReminderTitle, message, 1, kReminderDelay, kChannelId);
    engine::Log::Info("ローカルプッシュ通知登録");
}

// The callback is stored only when a video is requested. With a bad placement or no video
// available the call just logs, and a callback already waiting stays in place.
void AdManager::ShowRewardedVideo(RewardedVideoPlacementType _placementType, CallBackCompleteRewardedVideo _callBack) {
    engine::Log::Info("*** ShowRewardedVideo");
    int i = static_cast<int>(_placementType);
    if (i < 0 || i >= PLACEMENT_NUM) {
        engine::Log::Error("*** RewardedVideoPlacementType out of range: " + std::to_string(i));
        return;
    }
    if (IsRewardedVideoAvailable()) {
        // Stored before the request, so an event raised during the call already finds it. A newer
        // request replaces a callback still waiting.
        callBackCompleteRewardedVideo = _callBack;
        ++requestNo;
        AdMediation::ShowRewardedVideo(RewardedVideoPlacementNames[i]);
    } else {
        engine::Log::Info("*** RewardedVideoNotAvailable");
    }
}

bool AdManager::IsRewardedVideoAvailable() const { return AdMediation::IsRewardedVideoAvailable(); }

// Answers the waiting callback at most once; the music volume is set even when none is waiting.
void AdManager::CompleteRewardedVideo(bool _success) {
    engine::Log::Info(std::string("CompleteRewardedVideo --> [Success]") + (_success ? "True" : "False"));
    if (callBackCompleteRewardedVideo.IsSet()) {
        auto cb = callBackCompleteRewardedVideo;
        // Cleared before the call, so a callback that requests another video does not have its new
        // callback wiped afterwards.
        callBackCompleteRewardedVideo = nullptr;
        cb(_success);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->BgmVolumeChange(kVolumeAfterVideo);
}

void AdManager::RewardedVideoAdOpenedEvent() {
    engine::Log::Info("*** RewardedVideoAdOpenedEvent");
    // Stops scaled game time while the video covers the game; closing sets the scale to 1,
    // whatever it was before.
    engine::Time::set_timeScale(0);
}
void AdManager::RewardedVideoAdClickedEvent(const engine::AdPlacement& placement) {
    engine::Log::Info("*** RewardedVideoAdClickedEvent --> " + placement.ToString());
}
void AdManager::RewardedVideoAdClosedEvent() {
    engine::Log::Info("*** RewardedVideoAdClosedEvent");
    engine::Time::set_timeScale(1);
    // The reward may arrive after the close event, so a callback still waiting gets a grace period
    // before it is answered with false.
    if (callBackCompleteRewardedVideo.IsSet()) StartRoutine(FailIfNotRewarded(requestNo));
}

// A video closed without its reward answers false, once; a newer request is left alone.
engine::Routine AdManager::FailIfNotRewarded(uint64_t request) {
    // Real time keeps this wait independent of the game's time scale.
    co_await engine::WaitForSecondsRealtime(REWARD_WAIT_AFTER_CLOSE);
    // If request 5 closes and request 6 starts during the wait, requestNo is 6 and this routine
    // leaves the new callback alone. A reward that came in time has already cleared the callback.
    if (!callBackCompleteRewardedVideo.IsSet() || requestNo != request) co_return;
    engine::Log::Info("*** RewardedVideoClosedWithoutReward");
    CompleteRewardedVideo(false);
}
void AdManager::RewardedVideoAvailabilityChangedEvent(bool available) {
    engine::Log::Info(std::string("*** RewardedVideoAvailabilityChangedEvent --> ") + (available ? "True" : "False"));
}
void AdManager::RewardedVideoAdStartedEvent() { engine::Log::Info("*** RewardedVideoAdStartedEvent"); }
void AdManager::RewardedVideoAdEndedEvent() { engine::Log::Info("*** RewardedVideoAdEndedEvent"); }
void AdManager::RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement) {
    engine::Log::Info("*** RewardedVideoAdRewardedEvent --> " + placement.ToString());
    // Uses up the callback, so a close event that follows finds none and starts no wait.
    CompleteRewardedVideo(true);
}
void AdManager::RewardedVideoAdShowFailedEvent(const engine::AdError& error) {
    engine::Log::Info("*** RewardedVideoAdShowFailedEvent --> " + error.ToString());
    // A failed show is answered at once, without the wait used after closing.
    CompleteRewardedVideo(false);
}
