/*
 * Holds the fight's level rules as functions without state; only DrawOtherThan draws at random.
 */
#include "battle/scene/BattleRules.h"

#include "engine/Random.h"

#include "framework/GameDataParams.h"

namespace BattleRules {

int ActionButtonSet(int level) {
    int n = 0;
    // Counts the borders passed, so their order doesn't matter; a level equal to a border hasn't
    // passed it.
    for (int border : GameDataParams::actionOpneBorder)
        if (level > border) ++n;
    return n;
}

std::string BannerSprite(int level) {
    // Tens must come before fives, as they divide by both: 20 is a boss, 15 a bonus.
    if (level % 10 == 0) return "Fight_Boss";
    if (level % 5 == 0) return "Fight_Bonus";
    return "Fight";
}

std::string FlagSprite(int no) { return "NationalFlag_" + std::to_string(no); }

bool IsLongPlatform(bool abTypeE, int level) { return abTypeE && level >= kFirstLongPlatformLevel; }

int EnemyCount(int level, bool lastArea, bool bonusStage, WeaponListManager::SpecialWeaponType playerSpecial) {
    using S = WeaponListManager::SpecialWeaponType;
    // The order decides: a bonus stage is empty whatever the level, and an area before the last
    // has one enemy even on a boss level.
    if (bonusStage) return 0;
    if (!lastArea) return 1;
    if (IsBossLevel(level)) return 1;
    if (level % 5 == 0) return playerSpecial == S::PIKACHU || playerSpecial == S::MR_POTATO_HEAD ? 3 : 5;
    return 1;
}

float EnemyLocalX(int count, int row, int i, bool bombStage, int areaNo, float floorInterval) {
    float x;
    if (count <= 1)
        x = bombStage ? 1.0f : 0.8f;
    else
        x = GameDataParams::ENEMY_POS_X_ARRAY[row % GameDataParams::ENEMY_POS_ROWS][i % GameDataParams::ENEMY_POS_COLUMNS];
    // Any later area adds one interval, not one per area.
    if (areaNo > 0) x += floorInterval;
    return x;
}

float EnemyLocalZ(int i) {
    static constexpr float kZ[] = {0.0f, 0.2f, -0.2f, 0.1f, -0.1f};
    return i >= 0 && i < 5 ? kZ[i] : 0.0f;
}

int DrawOtherThan(int count, int except) {
    if (count <= 0) return 0;
    if (except < 0 || except >= count) return engine::Random::Range(0, count);
    if (count == 1) return 0;
    // Drawing from one fewer and stepping over the gap keeps the odds equal: with count 5 and
    // except 2, draws 0 to 3 give 0, 1, 3, 4.
    const int n = engine::Random::Range(0, count - 1);
    return n >= except ? n + 1 : n;
}

}  // namespace BattleRules
