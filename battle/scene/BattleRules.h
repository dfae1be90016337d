#pragma once
// The level rules of a fight, as plain functions of the level and the fight's flags, so the
// scene controller, its screens and the tests read one definition.
#include <string>

#include "drawing/WeaponListManager.h"

namespace BattleRules {

// The intro of a fight, from Show: the full view holds, the sword is armed, the drawing becomes
// the weapon, the fight begins.
constexpr float kFirstLongPlatformFullViewTime = 2.0f;
constexpr float kArmDelay = 1.3f;
constexpr float kRevealDelay = 2.5f;
constexpr float kFightDelay = 3.5f;
constexpr float kFullViewHold = 1.0f;
// After the fight begins: the banner grows in, the name tags appear, the banner goes.
constexpr float kBannerGrowTime = 0.4f;
constexpr float kNameTagDelay = 0.4f;
constexpr float kBannerHideDelay = 1.3f;
constexpr int kLongPlatformAreas = 3;
constexpr int kFirstLongPlatformLevel = 11;
constexpr int kFlagCount = 20;

inline bool IsBossLevel(int level) { return level % 10 == 0; }
// Several enemies: the fifth levels that are no boss level.
inline bool IsMultiEnemiesLevel(int level) { return level % 5 == 0 && !IsBossLevel(level); }
// A bomb or trampolines: level 7 and every fifth level after it.
inline bool HasGimmick(int level) { return level >= 7 && (level - 7) % 5 == 0; }
// The set of action buttons: one more for each of 6, 11 and 16 that the level exceeds.
int ActionButtonSet(int level);
// "Fight_Boss", "Fight_Bonus" (several enemies) or "Fight".
std::string BannerSprite(int level);
std::string FlagSprite(int no);
// A number from 0 to count - 1 other than `except` (any of them when `except` is none of them),
// in one draw; 0 when there is nothing to draw from.
int DrawOtherThan(int count, int except);
// Long three-area platforms under the remote type E from level 11.
bool IsLongPlatform(bool abTypeE, int level);
inline bool IsFirstLongPlatform(bool abTypeE, int level) { return abTypeE && level == kFirstLongPlatformLevel; }
inline float FullViewTime(bool firstLongPlatform) { return firstLongPlatform ? kFirstLongPlatformFullViewTime : 0.0f; }
inline float FightStartTime(float fullViewTime) { return fullViewTime + kFightDelay; }

// The enemies of an area: none on the bonus stage; the boss or the group only in the last area.
int EnemyCount(int level, bool lastArea, bool bonusStage, WeaponListManager::SpecialWeaponType playerSpecial);
// Where enemy i of a line-up of `count` stands (local x); `row` is the drawn row of the
// several-enemies table; later areas start one floor ahead.
float EnemyLocalX(int count, int row, int i, bool bombStage, int areaNo, float floorInterval);
float EnemyLocalZ(int i);

}  // namespace BattleRules
