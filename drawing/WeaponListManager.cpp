/*
 * Answers questions about single weapons from weaponList and questions about levels from the
 * tables filled in the constructor. Single lookups go through CheckNo, which can change the saved
 * weapon, so even a getter may write to the save. Level lookups read the saved highest level on
 * each call and return weapon numbers, which are indexes into weaponList. In the pack table row 0
 * is the default set and row p + 1 holds pack p, a shift that recurs in the methods below.
 */
#include "drawing/WeaponListManager.h"

#include "battle/WeaponScript.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "framework/GameDataParams.h"
#include "framework/GameSaveData.h"

namespace {

constexpr const char* kRangeError = "武器番号が存在しません！ --> ";

// Returned by reference for an unknown pack, so it has to outlive the call.
const std::vector<int> kNoWeapons;

}  // namespace

WeaponListManager::WeaponListManager() {
    // Both name lists follow the order of their enums. A value inserted in the middle of an enum
    // needs its name at the same place, or the later names shift.
    weaponTypeStr = {"両手剣", "二刀流", "ハンマー", "両手鈍器", "銃", "弓", "格闘", "ロケットパンチ"};
    specialWeaponTypeStr = {"NONE",         "ガトリングガン", "火炎放射",   "レーザーガン", "弓",
                            "バズーカ",     "戦車",           "鉄球クレーン", "パワードスーツ",
                            "チェーンソー", "ピカチュウ",     "ロケットパンチ", "ポテトヘッド",
                            "電動スクーター", "ヘリコプター", "戦闘機",     "ドラゴン",
                            "4連装ロケットランチャー", "車",  "ノコギリランチャー", "機関銃"};
    // Row order decides when a pack opens, because the level methods compute a row from the level.
    // Moving a row also changes which saved unlock flag it answers to.
    abTestAvailableWeaponsNoArray = {
        {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
         20, 21, 28, 49, 50, 51, 52, 53, 54, 55, 56, 57, 78, 91, 92, 93, 94, 95},
        {44, 45, 46},
        {47, 48, 1},
        {58, 59, 60},
        {61, 62, 63},
        {64, 65, 66},
        {22, 23, 24},
        {67, 68, 69},
        {32, 33, 34},
        {41, 42, 27},
        {35, 36, 37},
        {38, 39, 40},
        {25, 26, 43},
        {29, 30, 31},
        {96, 97, 98},
    };
    // Walked in order by GetAddSpecialWeaponsNo, whose % 10 relies on these two lists holding ten
    // entries each.
    antiMultiEnemiesWeaponsNoArray = {70, 71, 72, 73, 79, 80, 81, 82, 87, 89};
    antiBossWeaponsNoArray = {74, 75, 76, 77, 83, 84, 85, 86, 88, 90};
}

int WeaponListManager::CheckNo(int _no) {
    if (_no >= 0 && _no < GetNum()) return _no;
    engine::Log::Error(kRangeError + std::to_string(_no));
    // The saved selection is reset whichever number failed, even if it was not the selected one.
    GameSaveData::SetSelectWeaponNo(0, true);
    return 0;
}

const WeaponListManager::Weapon* WeaponListManager::Record(int _no) {
    const int no = CheckNo(_no);
    // CheckNo answers 0 for an empty list too, where there is no record 0 to point at. The pointer
    // returned below goes into weaponList and dangles if that vector is resized.
    if (weaponList.empty()) {
        engine::Log::Error("WeaponListManager: the weapon list is empty");
        return nullptr;
    }
    return &weaponList[static_cast<size_t>(no)];
}

WeaponListManager::WeaponType WeaponListManager::GetType(int _no) {
    const Weapon* w = Record(_no);
    // Record gives null only for an empty list, so the defaults in these getters cover just that
    // case; a bad number reads weapon 0.
    return w ? w->type : WeaponType::TWO_HANDED_SWORD;
}

float WeaponListManager::GetScale(int _no) {
    const Weapon* w = Record(_no);
    return w ? w->scale : 1.0f;
}

bool WeaponListManager::IsReverseDualWield(int _no) {
    const Weapon* w = Record(_no);
    return w && w->isReverseDualWield;
}

engine::Vector2 WeaponListManager::GetHintPosOffset(int _no) {
    const Weapon* w = Record(_no);
    return w ? w->hintPosOffset : engine::Vector2{};
}

bool WeaponListManager::IsCreateWeaponOnly(int _no) {
    const Weapon* w = Record(_no);
    return w && w->isCreateWeaponOnly;
}

WeaponListManager::SpecialWeaponType WeaponListManager::GetSpecialWeaponType(int _no) {
    const Weapon* w = Record(_no);
    return w ? w->specialWeaponType : SpecialWeaponType::NONE;
}

std::string WeaponListManager::GetAnimatorController(int _weaponNo) {
    const int type = static_cast<int>(GetType(_weaponNo));
    // animatorControllers is filled in the scene and may be shorter than the enum, so the type is
    // checked against its real size.
    if (type < 0 || type >= static_cast<int>(animatorControllers.size())) {
        engine::Log::Error("WeaponListManager: no animator controller for weapon type " + std::to_string(type));
        return {};
    }
    return animatorControllers[static_cast<size_t>(type)];
}

int WeaponListManager::GetPrice(int _no) {
    // Called only for its range check and reset; the price does not depend on the number.
    CheckNo(_no);
    return PRICE;
}

bool WeaponListManager::IsAdWeapon(int _no) {
    CheckNo(_no);
    return false;
}

WeaponScript* WeaponListManager::InstantiateWeapon(int _no) {
    const Weapon* w = Record(_no);
    // Covers both an empty list and a record whose template was not set.
    if (!w || !w->weapon) {
        engine::Log::Error("WeaponListManager: weapon " + std::to_string(_no) + " has no model");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiate(w->weapon->gameObject());
    // Null also when the copied object carries no WeaponScript, so callers have to check the
    // result.
    return copy ? copy->GetComponent<WeaponScript>() : nullptr;
}

WeaponScript* WeaponListManager::InstantiateRandomWeapon() { return InstantiateWeapon(engine::Random::Range(0, GetNum())); }

std::string WeaponListManager::GetWeaponTemplateName(int _no) {
    const Weapon* w = Record(_no);
    return w && w->weapon ? w->weapon->gameObject()->name() : std::string();
}

std::vector<int> WeaponListManager::GetAvailableWeaponsNo() {
    // Levels 1 to 10 give block 0 and 11 to 20 give block 1. At level 25 the block is 2, so the
    // default row and packs 0 and 1 are considered.
    const int block = (GameSaveData::GetHighLevel() - 1) / PACK_LEVEL_STEP;
    tempAvailableWeaponsNoList.clear();
    for (int r = 0; r < static_cast<int>(abTestAvailableWeaponsNoArray.size()); ++r) {
        if (r > block) break;
        // Reaching the level is not enough: a pack also has to be unlocked in the save. Row r is
        // pack r - 1, and the default row needs no unlock.
        if (r != 0 && !GameSaveData::IsUnlockWeaponsPuck(r - 1)) continue;
        const std::vector<int>& row = abTestAvailableWeaponsNoArray[static_cast<size_t>(r)];
        tempAvailableWeaponsNoList.insert(tempAvailableWeaponsNoList.end(), row.begin(), row.end());
    }
    return tempAvailableWeaponsNoList;
}

int WeaponListManager::GetAddSpecialWeaponsNo() {
    constexpr int boss = GameDataParams::BOSS_STAGE_INTERVAL, multi = GameDataParams::MULTI_ENEMIES_STAGE_INTERVAL;
    // The boss test has to come first, since multiples of ten are multiples of five too. Level 10
    // takes boss entry 0, level 100 entry 9 and level 110 entry 0 again.
    const int level = GameSaveData::GetHighLevel();  // 1 or more
    // Boss levels 10, 20, ... and the other fifth levels 5, 15, ... each walk their list,
    // starting over after ten.
    if (level % boss == 0) return antiBossWeaponsNoArray[static_cast<size_t>((level / boss - 1) % 10)];
    // Level 5 gives (5 + 5) / 10 - 1 = entry 0 and level 15 gives entry 1.
    if (level % multi == 0)
        return antiMultiEnemiesWeaponsNoArray[static_cast<size_t>(((level + multi) / boss - 1) % 10)];
    engine::Log::Info("対象の武器がない");
    // Check for -1 before passing this on: the record getters would treat it as a bad number and
    // reset the saved weapon.
    return -1;
}

std::vector<int> WeaponListManager::GetBossStageWeaponNo() {
    // Picks the pack that opens after the current block of ten, without looking at unlocks. Level
    // 10 gives row 1, which GetAvailableWeaponsNo admits from level 11. From level 141 the row
    // would pass the table's end, so it returns to 1.
    int row = (GameSaveData::GetHighLevel() - 1) / PACK_LEVEL_STEP + 1;
    if (row >= static_cast<int>(abTestAvailableWeaponsNoArray.size())) row = 1;
    return abTestAvailableWeaponsNoArray[static_cast<size_t>(row)];
}

std::vector<int> WeaponListManager::GetBonusStageWeaponNo() {
    // Reads a table that nothing fills; answers its fallback row, or nothing, instead of
    // indexing past the end.
    int row = (GameSaveData::GetHighLevel() - 1) / GameDataParams::BonusStageInterval() + 1;
    if (row >= static_cast<int>(availableWeaponsNoArray.size())) row = 1;
    if (row >= static_cast<int>(availableWeaponsNoArray.size())) {
        engine::Log::Warning("WeaponListManager: no bonus-stage weapons are set");
        return {};
    }
    return availableWeaponsNoArray[static_cast<size_t>(row)];
}

const std::vector<int>& WeaponListManager::GetDefaultWeaponsNo() const { return abTestAvailableWeaponsNoArray[0]; }

// Row 0 is the default set, not a pack.
int WeaponListManager::GetOpenWeaponPackNum() const { return static_cast<int>(abTestAvailableWeaponsNoArray.size()) - 1; }

bool WeaponListManager::IsCanGetLevelWeaponPuck(int _no) const {
    return GameSaveData::GetHighLevel() >= GetCanGetLevelWeaponPuck(_no);
}

// Pack 0 opens at level 11 and pack 1 at 21, in step with the blocks of GetAvailableWeaponsNo.
int WeaponListManager::GetCanGetLevelWeaponPuck(int _no) const { return PACK_LEVEL_STEP * _no + PACK_FIRST_LEVEL; }

int WeaponListManager::GetWeaponsPuckNoNowLevel() const {
    // Levels 1 to 10 give pack 0 and 131 to 140 give pack 13, the last one.
    const int pack = (GameSaveData::GetHighLevel() - 1) / PACK_LEVEL_STEP;
    return pack < GetOpenWeaponPackNum() ? pack : 1;
}

const std::vector<int>& WeaponListManager::GetPuckWeaponNo(int _index) const {
    if (_index < 0 || _index >= GetOpenWeaponPackNum()) {
        engine::Log::Error("WeaponListManager: no weapon pack " + std::to_string(_index));
        return kNoWeapons;
    }
    return abTestAvailableWeaponsNoArray[static_cast<size_t>(_index) + 1];
}

const std::vector<int>& WeaponListManager::GetOrder() {
    // Built on first use and kept, so later changes to orderInsertData or orderTemp have no effect
    // until order is cleared.
    if (order.empty()) order = DisplayOrder::Build(GetNum(), orderInsertData, orderTemp, "WeaponListManager");
    return order;
}

int WeaponListManager::CheckOrderInsertData(int _orderNo) const { return DisplayOrder::FindInsert(orderInsertData, _orderNo); }
