#include "battle/screens/GiftBoxManager.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/PlayerPrefs.h"
#include "framework/GameSaveData.h"

namespace {

using engine::PlayerPrefs;

TEST(GiftBoxManager, TheNextGiftLevelFollowsTheCounters) {
    PlayerPrefs::UseMemory();
    PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, 31);
    PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, 2);
    EXPECT_EQ(GiftBoxManager::GetNextStageNo(), 39);
    PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, 1);
    EXPECT_EQ(GiftBoxManager::GetNextStageNo(), 41);  // 40 is skipped
}

// Damaged counters at the ends of the integer range read within the range of wins.
TEST(GiftBoxManager, CountersAtTheIntegerLimitsGiveALevelInRange) {
    for (const int count : {INT_MAX, INT_MIN, 1})
        for (const int num : {INT_MAX, INT_MIN, 10}) {
            PlayerPrefs::UseMemory();
            PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, GameSaveData::MAX_STAGE);
            PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, count);
            PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CREAR_NUM, num);
            const int next = GiftBoxManager::GetNextStageNo();
            EXPECT_GE(next, -GameSaveData::MAX_STAGE) << count << " " << num;
            EXPECT_LE(next, 2 * GameSaveData::MAX_STAGE + 1) << count << " " << num;
        }
    PlayerPrefs::UseMemory();
}

}  // namespace

namespace {

// The result screen counts a win only when it leads neither to the mini-game invitation (A/B
// type B) nor to the new-attack screen.
bool CountedWin(int won, bool abTypeB) {
    const int h = won + 1;
    if (abTypeB && won % 10 == 2 && h != 3) return false;
    return won != 6 && won != 11 && won != 16;
}

// Wins every level from a fresh save; answers the first level after whose win the screen opens.
int FirstGiftLevel(bool abTypeB) {
    PlayerPrefs::UseMemory();
    for (int won = 1; won <= 40; ++won) {
        PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, won + 1);
        if (CountedWin(won, abTypeB) && GiftBoxManager::CheckGiftBox()) return won;
    }
    return -1;
}

TEST(GiftBoxManager, AFreshSaveOpensTheFirstGiftScreenAfterLevelTwelve) {
    EXPECT_EQ(FirstGiftLevel(false), 12);
    const int num = PlayerPrefs::GetInt(GiftBoxManager::PREF_GIFT_BOX_CREAR_NUM, 0);
    EXPECT_GE(num, 10);
    EXPECT_LE(num, 12);
    EXPECT_EQ(PlayerPrefs::GetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, -1), 0);
    EXPECT_EQ(FirstGiftLevel(true), 13);  // 12 leads to the mini-game invitation there
    PlayerPrefs::UseMemory();
}

// Boss and several-enemies wins count but never open the screen; the next counted win does.
TEST(GiftBoxManager, DueCountersAtTheTarget) {
    struct Case {
        int count, num, won;
        bool due;
        int countAfter;
    };
    const Case cases[] = {
        {10, 10, 15, false, 11}, {11, 10, 17, true, 0}, {10, 10, 20, false, 11}, {9, 10, 13, false, 10},
        {10, 10, 13, true, 0},   {12, 12, 21, true, 0}, {11, 12, 21, false, 12},
        // Damaged counters read within the range of wins: a negative count is far from due.
        {-5, 10, 13, false, 1},
    };
    for (const Case& c : cases) {
        PlayerPrefs::UseMemory();
        PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, c.won + 1);
        PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, c.count);
        PlayerPrefs::SetInt(GiftBoxManager::PREF_GIFT_BOX_CREAR_NUM, c.num);
        EXPECT_EQ(GiftBoxManager::CheckGiftBox(), c.due) << c.count << "/" << c.num << " at " << c.won;
        EXPECT_EQ(PlayerPrefs::GetInt(GiftBoxManager::PREF_GIFT_BOX_CLEAR_COUNT, -1), c.countAfter) << c.won;
    }
    PlayerPrefs::UseMemory();
}

}  // namespace
