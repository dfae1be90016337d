/*
 * Checks the weapon catalogue: its number tables, what each level opens, how bad numbers are
 * answered, and the display order; the last two tests cover the parsing of a pack's number list.
 * The fixture fills 99 distinguishable weapons over an in-memory save. Level queries read the
 * saved high level, so tests write that preference before asking. Readers given a bad number log
 * it, answer for weapon 0 and set the saved selection to 0, which ties them to the save as well.
 */
#include "drawing/WeaponListManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "battle/WeaponScript.h"
#include "drawing/WeaponPackObj.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/GameSaveData.h"

using engine::LogCapture;
using Type = WeaponListManager::WeaponType;
using Special = WeaponListManager::SpecialWeaponType;

namespace {

// The 37 weapons available from the start. They are written out here instead of being read from
// the catalogue, so a changed table fails the test.
const std::vector<int> kDefaultSet = {0,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
                                      20, 21, 28, 49, 50, 51, 52, 53, 54, 55, 56, 57, 78, 91, 92, 93, 94, 95};

class WeaponListManagerTest : public ::testing::Test {
protected:
    // Engine, templates and preferences are cleared before the manager is created, so each test
    // starts without a saved level, selection or unlocked pack.
    void SetUp() override {
        engine::Engine::Reset();
        engine::Resources::Clear();
        engine::PlayerPrefs::UseMemory();
        catalogue = engine::GameObject::Create("WeaponListManager")->AddComponent<WeaponListManager>();
        // 99 records that tell themselves apart; weapon 0 is a hammer with its own scale.
        for (int i = 0; i < 99; ++i) {
            WeaponListManager::Weapon w;
            // The remainders vary the fields by number, so expected values can be worked out:
            // weapon 98 has type 98 % 8 = 2 and scale 1 + 98 = 99.
            w.type = static_cast<Type>(i % 8);
            w.scale = 1.0f + i;
            w.hintPosOffset = {static_cast<float>(i), -static_cast<float>(i)};
            w.isReverseDualWield = i % 2 == 0;
            w.isCreateWeaponOnly = i % 3 == 0;
            w.specialWeaponType = static_cast<Special>(i % 21);
            catalogue->weaponList.push_back(w);
        }
        // Index 0 would otherwise get type value 0. A hammer makes a real answer for weapon 0
        // differ from TWO_HANDED_SWORD, which the empty catalogue returns.
        catalogue->weaponList[0].type = Type::HUMMER;
        // One name per type value, indexed by the weapon's type and not by its number; weapon 1
        // has type 1 and so gets "Dual".
        catalogue->animatorControllers = {"Sword", "Dual", "Hammer", "Blunt", "Gun", "Bow", "Monk", "Punch"};
    }
    // Weapons 0, 1 and 2 with models, for the instancing readers.
    void AddModels() {
        // Weapons 3 and up stay without a model, so tests that instantiate may use only 0 to 2 or
        // a number that falls back to 0.
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* t = engine::Resources::CreateTemplate("Weapon_" + std::to_string(i));
            catalogue->weaponList[i].weapon = t->AddComponent<WeaponScript>();
        }
    }
    WeaponListManager* catalogue = nullptr;
};

// The first list is taken by value, so appending to it leaves the caller's list, such as
// kDefaultSet, as it was.
std::vector<int> Concat(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Gathers the default set, the packs and the two special arrays. With 37 defaults and 14 packs of
// three, 20 numbers are left for the special arrays to reach 99.
TEST_F(WeaponListManagerTest, TablesNameEveryWeaponOnce) {
    std::vector<int> all = catalogue->GetDefaultWeaponsNo();
    EXPECT_EQ(all, kDefaultSet);
    for (int p = 0; p < catalogue->GetOpenWeaponPackNum(); ++p) {
        EXPECT_EQ(catalogue->GetPuckWeaponNo(p).size(), 3u) << p;
        all = Concat(all, catalogue->GetPuckWeaponNo(p));
    }
    all.insert(all.end(), catalogue->antiMultiEnemiesWeaponsNoArray.begin(), catalogue->antiMultiEnemiesWeaponsNoArray.end());
    all.insert(all.end(), catalogue->antiBossWeaponsNoArray.begin(), catalogue->antiBossWeaponsNoArray.end());
    // Sorting makes the comparison with 0 to 98 exact: a missing, repeated or stray number changes
    // the size or shifts an entry. A weapon added to one table must therefore not be in another.
    std::sort(all.begin(), all.end());
    std::vector<int> expected(99);
    for (int i = 0; i < 99; ++i) expected[i] = i;
    EXPECT_EQ(all, expected);
    EXPECT_EQ(catalogue->GetOpenWeaponPackNum(), 14);
}

TEST_F(WeaponListManagerTest, LevelQueriesFollowTheLevelTable) {
    struct Case {
        int level;
        // Packs marked as unlocked in the save. That alone is not enough: the level must also have
        // reached the pack.
        std::vector<int> unlockedPacks;
        std::vector<int> extraAvailable;  // after the default set
        // The special weapon granted at this level, or -1 for none.
        int addSpecial;
        std::vector<int> bossWeapons;
        int packNow;
    };
    // At level 10 packs 0 to 2 are unlocked yet add nothing, because pack 0 opens at 11. Level 20
    // adds pack 0 but not pack 1, which opens at 21. The current pack is (level - 1) / 10, so 20
    // gives 1 and 131 gives 13, and the boss weapons are that pack's. The special weapons start
    // over after level 100: 105 gives 70 like level 5. From 141 the block number passes the last
    // pack, and the rows expect pack 1 with boss weapons 44, 45, 46.
    const Case cases[] = {
        {1, {0, 1, 2}, {}, -1, {44, 45, 46}, 0},
        {5, {}, {}, 70, {44, 45, 46}, 0},
        {7, {}, {}, -1, {44, 45, 46}, 0},
        {10, {0, 1, 2}, {}, 74, {44, 45, 46}, 0},
        {11, {0}, {44, 45, 46}, -1, {47, 48, 1}, 1},
        {15, {}, {}, 71, {47, 48, 1}, 1},
        {20, {0, 1}, {44, 45, 46}, 75, {47, 48, 1}, 1},
        {21, {0, 1}, {44, 45, 46, 47, 48, 1}, -1, {58, 59, 60}, 2},
        {31, {1}, {47, 48, 1}, -1, {61, 62, 63}, 3},
        {100, {}, {}, 90, {35, 36, 37}, 9},
        {105, {}, {}, 70, {38, 39, 40}, 10},
        {110, {}, {}, 74, {38, 39, 40}, 10},
        {131, {12}, {29, 30, 31}, -1, {96, 97, 98}, 13},
        {140, {}, {}, 77, {96, 97, 98}, 13},
        {141, {13}, {96, 97, 98}, -1, {44, 45, 46}, 1},
        {150, {}, {}, 83, {44, 45, 46}, 1},
        {99999, {}, {}, -1, {44, 45, 46}, 1},
    };
    for (const Case& c : cases) {
        // Wiping the store first removes the packs unlocked by the previous row; it has to come
        // before the level is written, or it would erase that too.
        engine::PlayerPrefs::DeleteAll();
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, c.level);
        for (int p : c.unlockedPacks) GameSaveData::SetUnlockWeaponsPuck(p, false);
        LogCapture log;
        EXPECT_EQ(catalogue->GetAvailableWeaponsNo(), Concat(kDefaultSet, c.extraAvailable)) << "level " << c.level;
        EXPECT_EQ(catalogue->GetAddSpecialWeaponsNo(), c.addSpecial) << "level " << c.level;
        // Compares two booleans, so the message is required when there is no special weapon and
        // forbidden when there is one.
        EXPECT_EQ(log.Contains("対象の武器がない"), c.addSpecial == -1) << "level " << c.level;
        EXPECT_EQ(catalogue->GetBossStageWeaponNo(), c.bossWeapons) << "level " << c.level;
        EXPECT_EQ(catalogue->GetWeaponsPuckNoNowLevel(), c.packNow) << "level " << c.level;
    }
}

TEST_F(WeaponListManagerTest, EachPackOpensAtItsLevel) {
    for (int p = 0; p < 14; ++p) {
        // Pack 0 opens at 11 and pack 13 at 141. The level just below is tested as well, so a
        // limit that is off by one fails.
        const int opens = 10 * p + 11;
        EXPECT_EQ(catalogue->GetCanGetLevelWeaponPuck(p), opens);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, opens - 1);
        EXPECT_FALSE(catalogue->IsCanGetLevelWeaponPuck(p)) << p;
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, opens);
        EXPECT_TRUE(catalogue->IsCanGetLevelWeaponPuck(p)) << p;
    }
    // The last level is given as a plain number, so it does not depend on the formula in the loop.
    EXPECT_EQ(catalogue->GetCanGetLevelWeaponPuck(13), 141);
}

TEST_F(WeaponListManagerTest, DamagedLevelsReadAsLevelOne) {
    // 0 and -10 are multiples of five, like the levels that grant a special weapon, yet they must
    // give -1 as level 1 does. The negative ones also must not lead to a negative pack index.
    for (int level : {0, -1, -10, -1000}) {
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        EXPECT_EQ(catalogue->GetAvailableWeaponsNo(), kDefaultSet) << level;
        EXPECT_EQ(catalogue->GetAddSpecialWeaponsNo(), -1) << level;
        EXPECT_EQ(catalogue->GetBossStageWeaponNo(), (std::vector<int>{44, 45, 46})) << level;
        EXPECT_EQ(catalogue->GetWeaponsPuckNoNowLevel(), 0) << level;
    }
}

TEST_F(WeaponListManagerTest, ReadersOutsideTheCatalogueAnswerForWeaponZeroAndResetTheSelection) {
    AddModels();
    struct Case {
        const char* reader;
        int no;
        // True when the reader returned weapon 0's value, whatever type that value has.
        std::function<bool(WeaponListManager&, int)> answersForWeaponZero;
    };
    // The expected values follow from index 0 in the fixture: scale 1 + 0, a zero offset, both
    // flags true because 0 divides evenly, and special type 0. The number 99 is the first one past
    // the catalogue.
    const Case cases[] = {
        {"GetType", 120, [](WeaponListManager& m, int n) { return m.GetType(n) == Type::HUMMER; }},
        {"GetScale", -1, [](WeaponListManager& m, int n) { return m.GetScale(n) == 1.0f; }},
        {"IsReverseDualWield", 99, [](WeaponListManager& m, int n) { return m.IsReverseDualWield(n); }},
        {"GetHintPosOffset", 500, [](WeaponListManager& m, int n) { return m.GetHintPosOffset(n) == engine::Vector2{}; }},
        {"IsCreateWeaponOnly", -7, [](WeaponListManager& m, int n) { return m.IsCreateWeaponOnly(n); }},
        {"GetSpecialWeaponType", 99, [](WeaponListManager& m, int n) { return m.GetSpecialWeaponType(n) == Special::NONE; }},
        {"GetAnimatorController", 120, [](WeaponListManager& m, int n) { return m.GetAnimatorController(n) == "Hammer"; }},
        {"GetPrice", 200, [](WeaponListManager& m, int n) { return m.GetPrice(n) == 3000; }},
        {"IsAdWeapon", -2, [](WeaponListManager& m, int n) { return !m.IsAdWeapon(n); }},
        {"GetWeaponTemplateName", 99, [](WeaponListManager& m, int n) { return m.GetWeaponTemplateName(n) == "Weapon_0"; }},
        {"InstantiateWeapon", 4242, [](WeaponListManager& m, int n) {
             WeaponScript* w = m.InstantiateWeapon(n);
             // The instance must be a live copy and not the template itself, hence the check on
             // isTemplate besides the name.
             return w && w->gameObject()->name() == "Weapon_0(Clone)" && !w->gameObject()->isTemplate();
         }},
    };
    for (const Case& c : cases) {
        // Set anew for each reader, because the one before has just reset it to 0.
        GameSaveData::SetSelectWeaponNo(7, false);
        LogCapture log;
        EXPECT_TRUE(c.answersForWeaponZero(*catalogue, c.no)) << c.reader;
        EXPECT_TRUE(log.Contains("武器番号が存在しません！ --> " + std::to_string(c.no))) << c.reader;
        EXPECT_EQ(GameSaveData::GetSelectWeaponNo(), 0) << c.reader;
    }
}

TEST_F(WeaponListManagerTest, ReadersInsideTheCatalogueLeaveTheSelectionAlone) {
    AddModels();
    GameSaveData::SetSelectWeaponNo(7, false);
    LogCapture log;
    // 98 is the last valid number, so this catches a range check that stops one too early.
    EXPECT_EQ(catalogue->GetType(98), static_cast<Type>(98 % 8));
    EXPECT_EQ(catalogue->GetScale(98), 99.0f);
    EXPECT_EQ(catalogue->GetAnimatorController(1), "Dual");
    EXPECT_EQ(catalogue->GetSpecialWeaponType(20), Special::MACHINE_GUN);
    WeaponScript* two = catalogue->InstantiateWeapon(2);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(two->gameObject()->name(), "Weapon_2(Clone)");
    EXPECT_EQ(GameSaveData::GetSelectWeaponNo(), 7);
    // Earlier reads were all in range, so even a single line here means that a reader took the
    // fallback path.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WeaponListManagerTest, TheSavedWeaponFromADamagedStoreInstantiatesWeaponZero) {
    AddModels();
    // Written straight to the store, as a corrupt save would hold it. The log line checked below
    // shows that the number reaches the catalogue unchanged and is corrected there, not on
    // loading.
    engine::PlayerPrefs::SetInt(GameSaveData::SELECT_WEAPON_NO, 1234567);
    LogCapture log;
    WeaponScript* w = catalogue->InstantiateWeapon(GameSaveData::GetSelectWeaponNo());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject()->name(), "Weapon_0(Clone)");
    EXPECT_TRUE(log.Contains("武器番号が存在しません！ --> 1234567"));
    EXPECT_EQ(GameSaveData::GetSelectWeaponNo(), 0);
}

TEST_F(WeaponListManagerTest, AnEmptyCatalogueLogsInsteadOfIndexing) {
    // Without entries there is no weapon 0 to fall back on, so the readers have to return a null
    // pointer, a default type or an empty name.
    catalogue->weaponList.clear();
    LogCapture log;
    EXPECT_EQ(catalogue->InstantiateWeapon(0), nullptr);
    EXPECT_EQ(catalogue->GetType(0), Type::TWO_HANDED_SWORD);
    EXPECT_EQ(catalogue->GetWeaponTemplateName(3), "");
    EXPECT_TRUE(log.Contains("武器番号が存在しません！ --> 0"));
}

TEST_F(WeaponListManagerTest, TablesWithoutRowsAnswerNothingWithALogLine) {
    LogCapture log;
    EXPECT_TRUE(catalogue->GetBonusStageWeaponNo().empty());
    EXPECT_TRUE(log.Contains("no bonus-stage weapons are set"));
    // Packs run from 0 to 13, so 14 and -1 are the nearest numbers outside on either side.
    EXPECT_TRUE(catalogue->GetPuckWeaponNo(14).empty());
    EXPECT_TRUE(catalogue->GetPuckWeaponNo(-1).empty());
    EXPECT_TRUE(log.Contains("no weapon pack 14"));
}

TEST_F(WeaponListManagerTest, AcquiredListIsReplacedAppendedAndCleared) {
    catalogue->SetAcquiredWeapons({47, 48, 1});
    catalogue->AddAcquiredWeapons(71);
    std::vector<int> copy = catalogue->GetAcquiredWeapons();
    copy.push_back(5);  // a copy: the catalogue's list is not touched
    EXPECT_EQ(catalogue->GetAcquiredWeapons(), (std::vector<int>{47, 48, 1, 71}));
    // Setting replaces the whole list: 47, 48 and 1 must be gone, and 71 must not appear twice.
    catalogue->SetAcquiredWeapons({71});
    EXPECT_EQ(catalogue->GetAcquiredWeapons(), std::vector<int>{71});
    catalogue->ResetAcquiredWeapons();
    EXPECT_TRUE(catalogue->GetAcquiredWeapons().empty());
}

TEST_F(WeaponListManagerTest, DisplayOrderUsesTheSceneInsertData) {
    // The row moves 97 and 98 to just after weapon 1. They leave their old places, so the size
    // stays 99 and 96 becomes the last entry.
    catalogue->orderInsertData = {WeaponListManager::OrderInsertData(1, {97, 98})};
    const std::vector<int>& order = catalogue->GetOrder();
    ASSERT_EQ(order.size(), 99u);
    EXPECT_EQ((std::vector<int>(order.begin(), order.begin() + 5)), (std::vector<int>{0, 1, 97, 98, 2}));
    EXPECT_EQ(order.back(), 96);
    // Returns the index of the row anchored at that weapon, or -1 when no row is.
    EXPECT_EQ(catalogue->CheckOrderInsertData(1), 0);
    EXPECT_EQ(catalogue->CheckOrderInsertData(2), -1);
}

TEST(WeaponPackObjTest, AcceptsAPackWhoseNumbersItHolds) {
    engine::Engine::Reset();
    auto* pack = engine::GameObject::Create("pack")->AddComponent<WeaponPackObj>();
    pack->weaponNoData = "44,45,46";
    // The numbers are in another order than in the data, so the test is whether the pack holds
    // them, not whether the sequences match. An empty request passes because no number is missing.
    EXPECT_TRUE(pack->CheckMyPack({46, 44, 45}));
    EXPECT_FALSE(pack->CheckMyPack({44, 45, 47}));
    EXPECT_TRUE(pack->CheckMyPack({}));
    // The data was set after the component was added and nothing here parses it explicitly, so
    // CheckMyPack has to fill the list. Three calls still leave three numbers, so repeated checks
    // must not pile up entries.
    EXPECT_EQ(pack->weaponNoList, (std::vector<int>{44, 45, 46}));
}

TEST(WeaponPackObjTest, SkipsPiecesThatAreNoNumbers) {
    engine::Engine::Reset();
    auto* pack = engine::GameObject::Create("pack")->AddComponent<WeaponPackObj>();
    // Splitting at the commas gives " 47", " x48 ", an empty piece and "1 ". Spaces around a
    // number are accepted, so 47 and 1 remain in their order.
    pack->weaponNoData = " 47, x48 ,,1 ";
    LogCapture log;
    pack->SettingWeaponNoList();
    EXPECT_EQ(pack->weaponNoList, (std::vector<int>{47, 1}));
    EXPECT_TRUE(log.Contains("\" x48 \""));
    // Two pieces are rejected: the one with the letter and the empty one between the commas.
    EXPECT_EQ(log.Count("is not a weapon number"), 2u);
}

}  // namespace
