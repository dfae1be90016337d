#pragma once
// The gift-box screen: after some wins the result screen's next button opens it instead of the
// hub. A grid of shaking boxes; the player opens three, each a coin prize or an ink; a rewarded
// video allows three more. Two counters in the preference store decide when it comes: wins
// counted since the last gift screen and wins needed for the next one; the hub marks the level
// where the next one comes.
//
// The way on is always offered: after three boxes the video button and, 2 s later, the decline
// button; a video that fails or closes without a reward shows the decline button at once.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
class GiftBoxScript;
class GiftCoin;
class GiftCoinAnimation;
class GiftInk;

class GiftBoxManager : public SingletonCustom<GiftBoxManager> {
    ENGINE_COMPONENT(GiftBoxManager)
public:
    static constexpr const char* PREF_GIFT_BOX_CLEAR_COUNT = "PREF_GIFT_BOX_CLEAR_COUNT";
    static constexpr const char* PREF_GIFT_BOX_CREAR_NUM = "PREF_GIFT_BOX_CREAR_NUM";
    static constexpr int DEFAULT_CLEAR_COUNT = 1;
    static constexpr int DEFAULT_CREAR_NUM = 10;
    // The wins needed for the next gift screen are drawn from this range (both ends included).
    static constexpr int CREAR_NUM_MIN = 10;
    static constexpr int CREAR_NUM_MAX = 12;
    static constexpr int SELECT_NUM = 3;
    static constexpr int SELECT_NUM_AFTER_VIDEO = 6;
    static constexpr int INK_CHANCE = 30;  // of 100
    static constexpr float NO_THANKS_DELAY = 2.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::TextMesh> infoText;
    std::vector<engine::Ref<GiftBoxScript>> giftBox;
    engine::Ref<GiftCoin> coin;
    engine::Ref<GiftCoinAnimation> giftCoinAnimPrefab;
    engine::Ref<GiftInk> ink;
    // The coin counter; when unset, the coin display's counter is found at Show.
    engine::Ref<engine::Transform> coinMoveAnchor;

    // Run-time state.
    int selectNum = SELECT_NUM;
    int openBoxCount = 0;
    std::vector<int> openBoxNoList;
    std::vector<engine::Ref<GiftCoin>> coins;
    std::vector<engine::Ref<GiftCoinAnimation>> giftCoinAnims;
    std::vector<engine::Ref<GiftInk>> inks;

    void Awake() override;
    void Update() override;

    // Counts the win just raised to the current level and answers whether the gift screen is
    // due now; when it is, the counters start over. Called once per win by the result screen.
    static bool CheckGiftBox();
    // The player's level plus the target minus the count so far, moved past a boss level.
    static int GetNextStageNo();
    // Draws a coin prize and pays it; answers the amount.
    static int AddRandomPoint();
    // Coins in the burst of a prize.
    static int BurstCoins(int point);
    static std::string InfoText(int num);

    void Show();
    void Hide();
    void Init();
    void ShowRewardButton();
    bool IsShown() const { return rootObj && rootObj->activeSelf(); }

    void ClickGiftBox(int _no);
    void ClicRewardButton();
    void ClickNextButton();
    void CompleteRewardedVideo(bool _success);

private:
    engine::Routine ShowNoThanksButton();
    void StopNoThanksButton();
    void ClearPrizes();
    bool IsOpen(int no) const;
    engine::RoutineHandle showNoThanksButtonMethod;
};
