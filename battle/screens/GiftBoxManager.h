#pragma once
// The gift-box screen: after some wins the result screen's next button opens it instead of the
// hub. Two counters in the preference store decide when: wins counted since the last gift screen
// and wins needed for the next one; the hub marks the level where the next one comes.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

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

    engine::Ref<engine::GameObject> rootObj;

    void Awake() override;

    // Counts the win just raised to the current level and answers whether the gift screen is
    // due now; when it is, the counters start over. Called once per win by the result screen.
    static bool CheckGiftBox();
    // The player's level plus the target minus the count so far, moved past a boss level.
    static int GetNextStageNo();

    void Show();
    void Hide();
    void ClickNextButton();
};
