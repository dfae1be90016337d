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
