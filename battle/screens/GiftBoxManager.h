#pragma once
// The gift-box screen. For now only the level at which it next comes, which the hub's stage strip
// marks.
class GiftBoxManager {
public:
    static constexpr const char* PREF_GIFT_BOX_CLEAR_COUNT = "PREF_GIFT_BOX_CLEAR_COUNT";
    static constexpr const char* PREF_GIFT_BOX_CREAR_NUM = "PREF_GIFT_BOX_CREAR_NUM";
    static constexpr int DEFAULT_CLEAR_COUNT = 1;
    static constexpr int DEFAULT_CREAR_NUM = 10;

    // The player's level plus the target minus the count so far, moved past a boss level.
    static int GetNextStageNo();
};
