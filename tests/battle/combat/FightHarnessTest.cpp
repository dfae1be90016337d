// Whole fights through the headless harness: fair to a new player at level 1 whatever kind of
// weapon it holds, an idle player knocked off within a minute on every kind of fight, every kind
// of level reaching its result, random play ending every fight, a fall at either side ending the
// fight, and a fight that repeats exactly.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "content/FightHarness.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"

using content::FightHarness;
using content::FightPolicy;
using content::FightReport;
using content::FightSetup;
using Outcome = FightReport::Outcome;
using WT = WeaponListManager::WeaponType;

namespace {

// A fight costs some ten times as much under the sanitizers: the long tables take fewer seeds there.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

class Fights : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Reset(); }
    static FightSetup At(int level, uint32_t seed = 12345, bool typeE = false, bool strong = false) {
        FightSetup s;
        s.level = level;
        s.seed = seed;
        s.typeE = typeE;
        s.strongEnemy = strong;
        return s;
    }
    // The first `n` seeds from 1 whose fight at `level` gives the enemy a weapon of `kind`.
    static std::vector<uint32_t> SeedsWithEnemyWeapon(int level, WT kind, size_t n) {
        std::vector<uint32_t> seeds;
        for (uint32_t seed = 1; seed < 200 && seeds.size() < n; ++seed) {
            if (!FightHarness::Start(At(level, seed))) break;
            WeaponListManager* weapons = WeaponListManager::Instance();
            if (weapons && weapons->GetType(GameSaveData::GetSelectEnemyWeaponNo()) == kind) seeds.push_back(seed);
        }
        return seeds;
    }
    // The first weapon of each kind that the fresh store lets a player draw.
    static std::vector<int> OneWeaponOfEachKind() {
        FightHarness::Start(At(1));
        std::vector<int> out;
        std::vector<WT> seen;
        WeaponListManager* weapons = WeaponListManager::Instance();
        if (!weapons) return out;
        for (int no : weapons->GetDefaultWeaponsNo()) {
            const WT kind = weapons->GetType(no);
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            seen.push_back(kind);
            out.push_back(no);
        }
        return out;
    }
};

// Seeds give the enemy different weapons (a bow, a sword, a blunt weapon, a dual wield).
TEST_F(Fights, LevelOneIsWonByAPlayerWhoKeepsPressingAttack) {
    for (uint32_t seed : {1u, 2u, 3u, 4u, 12345u}) {
        const FightReport r = FightHarness::Run(At(1, seed), FightPolicy::AttackWhenNear, 60);
        EXPECT_EQ(r.outcome, Outcome::Win) << seed;
        EXPECT_GT(r.hitsLanded, 0) << seed;
        EXPECT_LT(r.seconds, 30) << seed;
    }
}

// Bows and guns never lunge, so they reach the enemy by their shots, or (a bow that does not
// shoot) by a lunge after all.
TEST_F(Fights, LevelOneIsWonByPressingAttackWithEveryKindOfWeapon) {
    const std::vector<int> weapons = OneWeaponOfEachKind();
    ASSERT_GE(weapons.size(), 7u);
    for (int no : weapons)
        for (uint32_t seed : {1u, 2u}) {
            FightSetup s = At(1, seed);
            s.weaponNo = no;
            const FightReport r = FightHarness::Run(s, FightPolicy::AttackWhenNear, 60);
            EXPECT_EQ(r.outcome, Outcome::Win) << "weapon " << no << " seed " << seed;
        }
}

// Every kind of fight, a few seeds each: the enemies come for a player who never touches a
// button and knock it off by their hits (not by leaning on it) within a minute.
TEST_F(Fights, AnIdlePlayerIsKnockedOffWithinAMinuteOnEveryKindOfFight) {
    struct Case {
        std::string kind;
        FightSetup setup;
    };
    std::vector<Case> cases;
    auto add = [&cases](const std::string& kind, const FightSetup& s) { cases.push_back({kind, s}); };
    for (uint32_t seed : {2u, 3u, 4u, 7u, 12345u}) add("level 1", At(1, seed));
    // A plain bow shoots nothing; guns shoot and never lunge.
    const std::vector<uint32_t> bows = SeedsWithEnemyWeapon(1, WT::BOW, 3), guns = SeedsWithEnemyWeapon(2, WT::GUN, 2);
    ASSERT_EQ(bows.size(), 3u);
    ASSERT_EQ(guns.size(), 2u);
    for (uint32_t seed : bows) add("a bow enemy", At(1, seed));
    for (uint32_t seed : guns) add("a gun enemy", At(2, seed));
    const std::vector<uint32_t> seeds = kSanitized ? std::vector<uint32_t>{1} : std::vector<uint32_t>{1, 2};
    for (uint32_t seed : seeds) {
        add("several enemies", At(5, seed));
        add("the trampoline at level 7", At(7, seed));  // a jump attack off it flies over the player
        add("a boss creature", At(10, seed));
        add("the big boss", At(60, seed));
        add("the golem boss", At(90, seed));  // a short club on a creature that stops close by
        add("the long platform", At(11, seed, true));
        add("a strong enemy", At(13, seed, false, true));
        add("a strong enemy on the long platform", At(16, seed, true, true));
    }
    for (const Case& c : cases) {
        const FightReport r = FightHarness::Run(c.setup, FightPolicy::Idle, 60);
        const std::string what = c.kind + ", seed " + std::to_string(c.setup.seed);
        EXPECT_EQ(r.outcome, Outcome::Loss) << what;
        EXPECT_GT(r.hitsTaken, 0) << what;
        EXPECT_LT(r.seconds, 60) << what;
    }
}

TEST_F(Fights, EveryKindOfLevelReachesItsResult) {
    struct Case {
        FightSetup setup;
        FightPolicy policy;
    } cases[] = {
        {At(5), FightPolicy::AttackWhenNear},         // several enemies
        {At(10), FightPolicy::AttackWhenNear},        // a boss
        {At(11, 12345, true), FightPolicy::AttackWhenNear},  // the long platform under type E
        {At(3), FightPolicy::RandomButtons},
    };
    for (const Case& c : cases) {
        const FightReport r = FightHarness::Run(c.setup, c.policy, 120);
        EXPECT_TRUE(r.reachedResult) << c.setup.level;
        EXPECT_NE(r.outcome, Outcome::Unfinished) << c.setup.level;
    }
}

// No fight stands still: random buttons (guards and jumps included, which keep a player on the
// platform longer) over many levels and seeds and on the bonus stage, every fight reaching its
// result within two minutes. The whole sweep runs with the slow tests, outside the sanitizers (a minute of fights
// here, ten there).
TEST_F(Fights, RandomPlayEndsEveryFight) {
    std::vector<int> levels = {1, 3, 5, 7, 10, 90};
    std::vector<uint32_t> seeds = {1};
    if (!kSanitized) seeds.push_back(2);
    if (std::getenv("INKBLADE_FULL_TESTS") && !kSanitized) {
        levels.clear();
        for (int level = 1; level <= 30; ++level) levels.push_back(level);
        for (int level = 40; level <= 100; level += 10) levels.push_back(level);
        seeds = {1, 2, 3};
    }
    for (int level : levels)
        for (uint32_t seed : seeds)
            for (bool typeE : {false, true}) {
                if (typeE && (level <= 10 || level % 5 == 0)) continue;  // the long platforms
                const FightReport r = FightHarness::Run(At(level, seed, typeE), FightPolicy::RandomButtons, 120);
                EXPECT_TRUE(r.reachedResult) << "level " << level << " seed " << seed << (typeE ? " type E" : "")
                                             << " after " << r.seconds << " s";
            }
    // The bonus stage has no enemy: the fight ends when the box has been struck open.
    for (uint32_t seed : seeds) {
        FightSetup s = At(3, seed);
        s.bonusStage = true;
        EXPECT_TRUE(FightHarness::Run(s, FightPolicy::RandomButtons, 120).reachedResult) << "bonus stage, seed " << seed;
    }
}

TEST_F(Fights, ThePlayerFallingOffEitherSideLoses) {
    for (float x : {-2.1f, 1.0f}) {
        MainScene* battle = FightHarness::Start(At(1));
        ASSERT_NE(battle, nullptr);
        for (int i = 0; i < 215; ++i) engine::Engine::Get().Step();
        CharacterScript* me = battle->myChara.get();
        // Falling, below the line on the enemies' side too (off the front edge): the hold at
        // y -10 puts it back at its own x, where the loss test finds it.
        me->IsFall = true;
        me->transform()->set_localPosition({x, -11, 0});
        for (int i = 0; i < 3; ++i) engine::Engine::Get().Step();
        EXPECT_NE(GameManager::Instance()->CurrentState(), GameManager::StateType::BATTLE) << x;
        EXPECT_FALSE(battle->isWin) << x;
    }
}

// A fallen enemy that comes down on the platform (or on the pile of a group) would hold the
// fight above the line for ever: it drops through instead, and the fight is won.
TEST_F(Fights, AFallenEnemyOnThePlatformStillSinksAndTheFightIsWon) {
    MainScene* battle = FightHarness::Start(At(1));
    ASSERT_NE(battle, nullptr);
    for (int i = 0; i < 215; ++i) engine::Engine::Get().Step();
    battle->enemyCharas[0]->Fall();
    for (int i = 0; i < 90; ++i) engine::Engine::Get().Step();
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::RESULT);
    EXPECT_TRUE(battle->isWin);
}

TEST_F(Fights, AFightIsAPureFunctionOfItsSeedAndScript) {
    const FightReport a = FightHarness::Run(At(3, 77), FightPolicy::RandomButtons, 60);
    const FightReport b = FightHarness::Run(At(3, 77), FightPolicy::RandomButtons, 60);
    EXPECT_EQ(a.positionHash, b.positionHash);
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.hitsLanded, b.hitsLanded);
    const FightReport c = FightHarness::Run(At(3, 78), FightPolicy::RandomButtons, 60);
    EXPECT_NE(a.positionHash, c.positionHash);
}

}  // namespace
