/*
 * Checks the saved-game layer both through its getters and setters and through the raw preference
 * keys beneath them. Many tests write a key directly, often with a value a setter would refuse,
 * and then read it through the getter; others call a setter and inspect the key. Together they fix
 * the key names, the defaults, the clamping of coins and level, and the per-group draw of
 * strong-enemy levels. The fixture gives each test an empty in-memory store, and the draws depend
 * on a seed and on the group number already stored.
 */
#include "framework/GameSaveData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <set>
#include <string>

#include "drawing/SkinListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Vibrator.h"
#include "framework/DebugManager.h"

using namespace engine;
using Skin = SkinListManager::Type;

namespace {

// Device vibration and the developer-build switch are static settings that outlive a test, so they
// are put back both before and after each one.
class GameSaveDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        PlayerPrefs::UseMemory();
        Vibrator::SetHasVibrator(true);
        DebugManager::SetDeveloperBuild(false);
    }
    void TearDown() override {
        Vibrator::SetHasVibrator(true);
        DebugManager::SetDeveloperBuild(false);
    }
    // The odd default tells a missing key apart from a stored 0 or 1, so a check against 0 also
    // proves that the key was written.
    static int Stored(const std::string& key) { return PlayerPrefs::GetInt(key, -12345); }
};

// Flags are cast to int so that numbers, enums and booleans fit in one table.
struct ReadCase {
    const char* what;
    std::function<int()> read;
    int expected;
};

TEST_F(GameSaveDataTest, NewStoreReadsTheDefaults) {
    // Nothing has been stored yet, so each row shows a getter's fallback. Skin numbers 0 and 1 are
    // owned from the start in HEAD and FEET, but SPECIAL 0 is not, and negative numbers count as
    // not owned.
    const ReadCase cases[] = {
        {"coins", GameSaveData::GetHavePoint, 0},
        {"previous coins", GameSaveData::GetPrevHavePoint, 0},
        {"ink colour", [] { return static_cast<int>(GameSaveData::GetColorNo()); }, 0},
        {"level", GameSaveData::GetHighLevel, 1},
        {"hilt", GameSaveData::GetSelectSwordNo, 0},
        {"weapon", GameSaveData::GetSelectWeaponNo, 0},
        {"enemy weapon", GameSaveData::GetSelectEnemyWeaponNo, 0},
        {"ink", GameSaveData::GetSelectInkNo, 0},
        {"sword effect", GameSaveData::GetSelectSwordEffectNo, 0},
        {"LEGS skin", [] { return GameSaveData::GetSelectSkinNo(Skin::LEGS); }, 1},
        {"HEAD skin", [] { return GameSaveData::GetSelectSkinNo(Skin::HEAD); }, -1},
        {"SPECIAL skin", [] { return GameSaveData::GetSelectSkinNo(Skin::SPECIAL); }, -1},
        {"open attack button", GameSaveData::GetOpenAttackButtonNo, -1},
        {"health upgrades", [] { return GameSaveData::GetUpgradeNum(GameSaveData::UpgradeType::HEALTH); }, 0},
        {"bonus stage no", GameSaveData::GetSelectBonusStageNo, 0},
        {"bonus stage", [] { return static_cast<int>(GameSaveData::IsBonusStage()); }, 0},
        {"tutorial played", [] { return static_cast<int>(GameSaveData::IsPlayedTutorial()); }, 0},
        {"first gift due", [] { return static_cast<int>(GameSaveData::IsFirstGift()); }, 1},
        {"country", GameSaveData::GetPlayerCountry, 0},
        {"challenge", [] { return static_cast<int>(GameSaveData::GetChallengeModeState()); }, 0},
        {"stage object", [] { return static_cast<int>(GameSaveData::GetStageObjectType()); }, 0},
        {"before stage object", [] { return static_cast<int>(GameSaveData::GetBeforeStageObjectType()); }, 0},
        {"vibration", [] { return static_cast<int>(GameSaveData::IsPlayVibe()); }, 1},
        {"HEAD 0 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSkin(Skin::HEAD, 0)); }, 1},
        {"FEET 1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSkin(Skin::FEET, 1)); }, 1},
        {"FACE 2 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSkin(Skin::FACE, 2)); }, 0},
        {"SPECIAL 0 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSkin(Skin::SPECIAL, 0)); }, 0},
        {"HEAD -1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSkin(Skin::HEAD, -1)); }, 0},
        {"hilt 0 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSword(0)); }, 1},
        {"hilt 1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSword(1)); }, 0},
        {"weapon 0 owned", [] { return static_cast<int>(GameSaveData::IsUnlockWeapon(0)); }, 1},
        {"weapon 1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockWeapon(1)); }, 0},
        {"pack 0 unlocked", [] { return static_cast<int>(GameSaveData::IsUnlockWeaponsPuck(0)); }, 0},
        {"ink 1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockInk(1)); }, 1},
        {"ink 2 owned", [] { return static_cast<int>(GameSaveData::IsUnlockInk(2)); }, 0},
        {"ink -1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockInk(-1)); }, 0},
        {"effect 0 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSwordEffect(0)); }, 1},
        {"effect 1 owned", [] { return static_cast<int>(GameSaveData::IsUnlockSwordEffect(1)); }, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(c.read(), c.expected) << c.what;
    EXPECT_EQ(GameSaveData::GetPlayerName(), "");
    // The vibration default is worked out at read time: with the store still empty, taking the
    // vibrator away changes the answer from on to off.
    Vibrator::SetHasVibrator(false);
    EXPECT_FALSE(GameSaveData::IsPlayVibe()) << "a device without vibrator defaults to off";
}

TEST_F(GameSaveDataTest, FlagsReadAsSetOnlyForAStoredOne) {
    const std::pair<const char*, std::function<bool()>> flags[] = {
        {"IS_INK_UNLOCK5", [] { return GameSaveData::IsUnlockInk(5); }},
        {"IS_SKIN_UNLOCK5_3", [] { return GameSaveData::IsUnlockSkin(Skin::SPECIAL, 3); }},
        {"IS_WEAPON_PUCKS_UNLOCK1", [] { return GameSaveData::IsUnlockWeaponsPuck(1); }},
        {"PREF_PLAY_TUTORIAL", GameSaveData::IsPlayedTutorial},
        {"PREF_IS_BONUS_STAGE", GameSaveData::IsBonusStage},
        {"IS_PLAY_VIBE", GameSaveData::IsPlayVibe},
    };
    // The keys are spelled out here on purpose: renaming one in the code would make existing saves
    // read as defaults.
    for (const auto& [key, read] : flags) {
        // Testing for "not 0" would accept 2 and -1; these flags must equal exactly 1.
        for (int stored : {2, -1, 0}) {
            PlayerPrefs::SetInt(key, stored);
            EXPECT_FALSE(read()) << key << " = " << stored;
        }
        PlayerPrefs::SetInt(key, 1);
        EXPECT_TRUE(read()) << key;
    }
    // The first-gift flag alone is set by any value but 0.
    PlayerPrefs::SetInt("PREF_FIRST_GIFT", 2);
    // The stored 2 already means that the gift is no longer due. The call below returns false, yet
    // it still rewrites the key to 1.
    EXPECT_FALSE(GameSaveData::IsFirstGift());
    EXPECT_FALSE(GameSaveData::SetFirstGift(false));
    EXPECT_EQ(Stored("PREF_FIRST_GIFT"), 1);
}

TEST_F(GameSaveDataTest, PerItemKeysAndWrittenValues) {
    GameSaveData::SetUnlockInk(7, false);
    // A negative number is not rejected on writing; it simply becomes part of the key, as in
    // IS_INK_UNLOCK-3.
    GameSaveData::SetUnlockInk(-3, false);
    GameSaveData::SetUnlockSkin(Skin::LEGS, 12, false);
    GameSaveData::SetSelectSkinNo(Skin::FACE, 4, false);
    GameSaveData::SetUnlockSword(3, false);
    GameSaveData::SetUnlockWeapon(4, false);
    GameSaveData::SetUnlockWeaponsPuck(2, false);
    GameSaveData::SetUnlockSwordEffect(5, false);
    // The upgrade count is read, raised and written back, so two calls on an empty store leave 2.
    GameSaveData::AddUpgradeNum(GameSaveData::UpgradeType::HEALTH, false);
    GameSaveData::AddUpgradeNum(GameSaveData::UpgradeType::HEALTH, false);
    // Locking writes 0 instead of deleting the key, which the table below can tell apart through
    // the default in Stored.
    GameSaveData::SetLockWeapon(9, false);
    // Skin keys hold the type number and then the item number: LEGS is 3, so item 12 becomes
    // IS_SKIN_UNLOCK3_12. The selected skin has one key per type, with FACE as 1.
    const std::pair<const char*, int> stored[] = {
        {"IS_INK_UNLOCK7", 1},        {"IS_INK_UNLOCK-3", 1},    {"IS_SKIN_UNLOCK3_12", 1},
        {"SELECT_SKIN_NO1", 4},       {"IS_SWORD_UNLOCK3", 1},   {"IS_WEAPON_UNLOCK4", 1},
        {"IS_WEAPON_PUCKS_UNLOCK2", 1}, {"IS_SWORD_EFFECT_UNLOCK5", 1}, {"PREF_UPGRADE2", 2},
        {"IS_WEAPON_UNLOCK9", 0},
    };
    for (const auto& [key, value] : stored) EXPECT_EQ(Stored(key), value) << key;
    EXPECT_TRUE(GameSaveData::IsUnlockInk(7));
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(Skin::LEGS, 12));
}

TEST_F(GameSaveDataTest, DefaultUnlocksCannotBeLocked) {
    // The lock calls are accepted, but the getters must go on reporting these starting items as
    // owned.
    GameSaveData::SetLockInk(1, false);
    GameSaveData::SetLockSkin(Skin::HEAD, 0, false);
    GameSaveData::SetLockSword(0, false);
    EXPECT_TRUE(GameSaveData::IsUnlockInk(1));
    EXPECT_TRUE(GameSaveData::IsUnlockSkin(Skin::HEAD, 0));
    EXPECT_TRUE(GameSaveData::IsUnlockSword(0));
}

// One coin operation: the balance stored beforehand, the call to make and the balance expected in
// the store.
struct CoinCase {
    int balance;
    char op;  // '+' add, '-' reduce, '=' set
    int amount;
    int expected;
};

TEST_F(GameSaveDataTest, CoinsStayWithinZeroAndTheCap) {
    const int cap = GameSaveData::MAX_HAVE_POINT;
    // Sums are limited without int overflow: 5 minus INT_MIN lies above the int range and must end
    // at the cap, while 5 plus INT_MIN must end at 0. In the ordinary rows, 200 - 300 gives 0, and
    // cap - 200 + 500 gives the cap.
    const CoinCase cases[] = {
        {cap - 200, '+', 500, cap},   {200, '-', 300, 0},         {100, '+', 50, 150},
        {cap - 1, '+', INT_MAX, cap}, {5, '-', INT_MAX, 0},       {5, '+', INT_MIN, 0},
        {5, '-', INT_MIN, cap},       {INT_MAX, '+', 1, cap},     {INT_MIN, '-', 1, 0},
        {0, '=', cap + 1, cap},       {0, '=', -5, 0},
    };
    for (const auto& c : cases) {
        // Written past the setter, so that balances outside the valid range, such as INT_MIN, can
        // be tried as a starting point.
        PlayerPrefs::SetInt("HAVE_POINT", c.balance);
        if (c.op == '+') GameSaveData::AddHavePoint(c.amount, false);
        if (c.op == '-') GameSaveData::ReduceHavePoint(c.amount, false);
        if (c.op == '=') GameSaveData::SetHavePoint(c.amount, false);
        EXPECT_EQ(Stored("HAVE_POINT"), c.expected) << c.balance << ' ' << c.op << ' ' << c.amount;
    }
    // Set apart from the balance, so that a gain overwriting it would be noticed.
    GameSaveData::SetPrevHavePoint(42, true);
    GameSaveData::AddHavePoint(10, false);
    EXPECT_EQ(GameSaveData::GetPrevHavePoint(), 42) << "a gain leaves the previous balance alone";
}

TEST_F(GameSaveDataTest, LevelOnlyRisesAndIsCapped) {
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 5);
    // An equal level is refused just like a lower one; the return value says whether the new level
    // was taken.
    EXPECT_FALSE(GameSaveData::SetHighLevel(5, true));
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 6);
    EXPECT_FALSE(GameSaveData::SetHighLevel(5, true));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 6);
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 4);
    EXPECT_TRUE(GameSaveData::SetHighLevel(5, true));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 5);
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 99998);
    // 120000 is above the stored 99998, so it is accepted, but it is cut to 99999 before it is
    // stored.
    EXPECT_TRUE(GameSaveData::SetHighLevel(120000, false));
    EXPECT_EQ(Stored("PREF_HIGH_LEVEL"), 99999);
}

TEST_F(GameSaveDataTest, DeveloperSwitchesLetTheLevelFallButNeverBelowOne) {
    GameObject* holder = GameObject::Create("DebugManager");
    auto* debug = holder->AddComponent<DebugManager>();
    // This switch alone does not lift the rule; the developer-build flag has to be on as well, as
    // the next steps show.
    debug->DEBUG = true;
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 10);
    EXPECT_FALSE(GameSaveData::SetHighLevel(3, false)) << "DEBUG counts only in a developer run";

    DebugManager::SetDeveloperBuild(true);
    EXPECT_TRUE(GameSaveData::SetHighLevel(3, false));
    EXPECT_EQ(GameSaveData::GetHighLevel(), 3);
    // Even when a fall is allowed, the level stops at 1.
    EXPECT_TRUE(GameSaveData::SetHighLevel(-7, false));
    EXPECT_EQ(Stored("PREF_HIGH_LEVEL"), 1);

    debug->DEBUG = false;
    // With DEBUG off again, video recording alone lifts the rule while the developer build is
    // still on.
    DebugManager::set_IsRecordVideo(true);
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 10);
    // Setting the level it already has succeeds here, whereas the normal rule returns false.
    EXPECT_TRUE(GameSaveData::SetHighLevel(10, false));
    EXPECT_TRUE(GameSaveData::SetHighLevel(0, false));
    EXPECT_EQ(Stored("PREF_HIGH_LEVEL"), 1);

    GameSaveData::SetDebugHighLevel(-4);
    EXPECT_EQ(Stored("PREF_HIGH_LEVEL"), 1);
    // The debug setter stores the level directly but keeps it within the cap, so 200000 becomes
    // 99999.
    GameSaveData::SetDebugHighLevel(200000);
    EXPECT_EQ(Stored("PREF_HIGH_LEVEL"), 99999);
}

TEST_F(GameSaveDataTest, DamagedStoredValuesReadSafely) {
    // Stored colours 0 to 4 are valid; 5, 99 and -1 lie outside and fall back to GREEN.
    const std::pair<int, GameSaveData::ColorNo> colours[] = {
        {4, GameSaveData::ColorNo::YELLOW}, {2, GameSaveData::ColorNo::BLUE}, {5, GameSaveData::ColorNo::GREEN},
        {99, GameSaveData::ColorNo::GREEN}, {-1, GameSaveData::ColorNo::GREEN},
    };
    for (auto [stored, expected] : colours) {
        PlayerPrefs::SetInt("PREV_COLOR_NO", stored);
        // A new capture for each row, so the lines counted below belong to this one read.
        LogCapture log;
        EXPECT_EQ(GameSaveData::GetColorNo(), expected) << stored;
        // Both sides are booleans: the log must be empty for a valid colour and must hold
        // something for an invalid one.
        EXPECT_EQ(log.Lines().empty(), stored >= 0 && stored <= 4) << stored;
    }
    LogCapture log;
    // Damaged values are corrected when read: level -3 reads as 1 and balance -50 as 0, and the
    // two reads together log at least two lines.
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", -3);
    EXPECT_EQ(GameSaveData::GetHighLevel(), 1);
    PlayerPrefs::SetInt("HAVE_POINT", -50);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    EXPECT_GE(log.Lines().size(), 2u);
}

TEST_F(GameSaveDataTest, SettersThatLogNameTheirValue) {
    LogCapture log;
    GameSaveData::SetStageObjectType(GameSaveData::StageObjectType::TRAMPOLINE, false);
    GameSaveData::SetBeforeStageObjectType(GameSaveData::BeforeStageObjectType::TRAMPOLINE_SIDE, false);
    GameSaveData::SetChallengeModeState(GameSaveData::ChallengeModeState::ACTIVE, false);
    // Values are logged by their enum name, not by number. The Japanese labels are part of what is
    // checked, so changing the wording in the code breaks this test.
    EXPECT_TRUE(log.Contains("ステージオブジェクト：TRAMPOLINE"));
    EXPECT_TRUE(log.Contains("ステージオブジェクト：TRAMPOLINE_SIDE"));
    EXPECT_TRUE(log.Contains("チャレンジモード変更：ACTIVE"));
    EXPECT_EQ(GameSaveData::GetChallengeModeState(), GameSaveData::ChallengeModeState::ACTIVE);
}

// ---------------------------------------------------------------- strong-enemy levels

std::set<int> Drawn(int count) {
    // A set merges equal levels, so a size below count reveals a repeated draw. A missing key adds
    // 0, which lies in no group.
    std::set<int> s;
    for (int i = 0; i < count; ++i) s.insert(PlayerPrefs::GetInt("PREF_STRONG_ENEMY_STAGE_LEVEL" + std::to_string(i), 0));
    return s;
}

TEST_F(GameSaveDataTest, FirstGroupNeverHasAStrongEnemyButIsRecorded) {
    // Levels 1 to 10 form group 0. The group number is recorded although no level is drawn for it.
    for (int level = 1; level <= 10; ++level) {
        PlayerPrefs::SetInt("PREF_HIGH_LEVEL", level);
        EXPECT_FALSE(GameSaveData::IsStrongEnemyStageLevel()) << level;
        EXPECT_EQ(Stored("PREF_EVERY_10_STAGE_NO"), 0);
    }
    // Without any draw, even the first level key must stay absent.
    EXPECT_FALSE(PlayerPrefs::HasKey("PREF_STRONG_ENEMY_STAGE_LEVEL0"));
}

TEST_F(GameSaveDataTest, EachGroupDrawsDistinctLevelsOtherThanItsFifthAndTenth) {
    // Pairs of level and expected number of draws. Level 11 is in group 1 and gets one, 25 in
    // group 2 gets two, 37 in group 3 gets three; 1234 is in group 123 and still gets three.
    const std::pair<int, int> groups[] = {{11, 1}, {25, 2}, {37, 3}, {1234, 3}};
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        for (auto [level, count] : groups) {
            // An empty store forces a new draw; a group number left from the previous pass could
            // otherwise let old levels stand.
            PlayerPrefs::UseMemory();
            Random::InitState(seed);
            PlayerPrefs::SetInt("PREF_HIGH_LEVEL", level);
            // Called for its side effect of drawing and storing the levels; the answer itself is
            // checked further down.
            GameSaveData::IsStrongEnemyStageLevel();
            // Subtracting 1 first keeps a multiple of ten in the group it closes: 25 gives 20, and
            // 20 gives 10, so the group runs from base + 1 to base + 10.
            const int base = (level - 1) / 10 * 10;
            std::set<int> drawn = Drawn(count);
            ASSERT_EQ(static_cast<int>(drawn.size()), count) << "seed " << seed << " level " << level;
            // With the fifth and tenth excluded, eight levels remain to draw from; for base 20
            // they are 21 to 24 and 26 to 29.
            for (int d : drawn) {
                EXPECT_GT(d, base);
                EXPECT_LE(d, base + 10);
                EXPECT_NE(d, base + 5);
                EXPECT_NE(d, base + 10);
            }
            // Within the group the answer is true exactly at the drawn levels, with no new draw.
            for (int l = base + 1; l <= base + 10; ++l) {
                // Moves through the group by writing the key directly, because the setter would
                // refuse to step back from the starting level.
                PlayerPrefs::SetInt("PREF_HIGH_LEVEL", l);
                EXPECT_EQ(GameSaveData::IsStrongEnemyStageLevel(), drawn.count(l) == 1) << l;
            }
            // The ten questions above must not have replaced the stored levels.
            EXPECT_EQ(Drawn(count), drawn);
        }
    }
}

TEST_F(GameSaveDataTest, StrongEnemyDrawFollowsTheSeedAndLogs) {
    // Starts from an empty store each time, so the seed alone decides the result. Level 31 belongs
    // to group 3, which draws three levels.
    auto drawAt = [](uint32_t seed) {
        PlayerPrefs::UseMemory();
        Random::InitState(seed);
        PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 31);
        GameSaveData::IsStrongEnemyStageLevel();
        return Drawn(3);
    };
    EXPECT_EQ(drawAt(7), drawAt(7));

    LogCapture log;
    drawAt(7);
    EXPECT_TRUE(log.Contains("前と違うステージグループ"));
    // Read back after the draw, because the log line must name the level that was actually stored.
    int first = Stored("PREF_STRONG_ENEMY_STAGE_LEVEL0");
    EXPECT_TRUE(log.Contains("0_STRONG_ENEMY_STAGE_NO " + std::to_string(first)));
    log.Clear();
    // Same level and same store, so this call takes the branch for an unchanged group, which still
    // lists the levels up to index 2.
    GameSaveData::IsStrongEnemyStageLevel();
    EXPECT_TRUE(log.Contains("前と同じステージグループ"));
    EXPECT_TRUE(log.Contains("2_STRONG_ENEMY_STAGE_NO "));
}

TEST_F(GameSaveDataTest, GoingBackToAnEarlierGroupDrawsAgain) {
    Random::InitState(3);
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 21);
    GameSaveData::IsStrongEnemyStageLevel();
    // Going from group 2 back to group 1 must count as a change too, so the stored group has to be
    // compared for difference, not just for growth.
    PlayerPrefs::SetInt("PREF_HIGH_LEVEL", 15);
    GameSaveData::IsStrongEnemyStageLevel();
    EXPECT_EQ(Stored("PREF_EVERY_10_STAGE_NO"), 1);
    int d = Stored("PREF_STRONG_ENEMY_STAGE_LEVEL0");
    // Group 1 covers 11 to 20; without its fifth and tenth levels, that leaves 11 to 19 except 15.
    EXPECT_TRUE(d >= 11 && d <= 19 && d != 15) << d;
}

}  // namespace
