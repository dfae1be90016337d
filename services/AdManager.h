#pragma once
// Wrapper of the ad-mediation client for rewarded videos: twelve placements, one pending
// completion callback, and the time scale held at 0 while a video is open. The callback is
// called once: with true on the reward, with false when the video fails to show or closes
// without a reward (so no screen waits forever), and never when no video was ready.
#include <array>
#include <string>

#include "engine/Callback.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
struct AdPlacement;
struct AdError;
}  // namespace engine

class AdManager : public SingletonCustom<AdManager> {
    ENGINE_COMPONENT(AdManager)
public:
    enum class RewardedVideoPlacementType {
        LEVEL_WIN = 0, SHOP_ITEM, SHOP_MONEY, ATTACK_UPGRADE, INK_UPGRADE, NEW_WEAPONS,
        SHOP_WEAPONS, MORE_CHESTS, BONUS_WEAPON, DAILY_BONUS, FIRST_PERSON_VIEW, NEW_ATTACK_BUTTON,
    };
    static constexpr int PLACEMENT_NUM = 12;
    // The reward may come just after the closed event: this long (unscaled) it still counts.
    static constexpr float REWARD_WAIT_AFTER_CLOSE = 0.5f;
    // Called once with true when the reward was granted, false when the video failed to show.
    using CallBackCompleteRewardedVideo = engine::Callback<bool>;

    AdManager();
    AdManager(const AdManager& o);

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void ShowRewardedVideo(RewardedVideoPlacementType _placementType, CallBackCompleteRewardedVideo _callBack);
    bool IsRewardedVideoAvailable() const;
    void CompleteRewardedVideo(bool _success);
    // Replaces every notification of the app by one reminder a day ahead.
    void SettingLocalPush();
    static std::string PlacementName(RewardedVideoPlacementType _placementType);

    void RewardedVideoAdOpenedEvent();
    void RewardedVideoAdClickedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdClosedEvent();
    void RewardedVideoAvailabilityChangedEvent(bool available);
    void RewardedVideoAdStartedEvent();
    void RewardedVideoAdEndedEvent();
    void RewardedVideoAdRewardedEvent(const engine::AdPlacement& placement);
    void RewardedVideoAdShowFailedEvent(const engine::AdError& error);

    std::array<std::string, PLACEMENT_NUM> RewardedVideoPlacementNames;

private:
    engine::Routine FailIfNotRewarded(uint64_t request);

    CallBackCompleteRewardedVideo callBackCompleteRewardedVideo;
    uint64_t requestNo = 0;  // counts the callbacks taken, so a late check knows its own
    int subscription = 0;
};
