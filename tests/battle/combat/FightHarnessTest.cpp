// Whole fights through the headless harness: fair to a new player at level 1, an idle player
// knocked off, every kind of level reaching its result, a fall at either side ending the fight,
// and a fight that repeats exactly.
#include <gtest/gtest.h>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "framework/GameManager.h"

using content::FightHarness;
using content::FightPolicy;
using content::FightReport;
using content::FightSetup;
using Outcome = FightReport::Outcome;

namespace {

class Fights : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Reset(); }
    static FightSetup At(int level, uint32_t seed = 12345, bool typeE = false) {
        FightSetup s;
        s.level = level;
        s.seed = seed;
        s.typeE = typeE;
        return s;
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

TEST_F(Fights, AnIdlePlayerIsKnockedOff) {
    for (uint32_t seed : {2u, 3u, 4u, 7u}) {
        const FightReport r = FightHarness::Run(At(1, seed), FightPolicy::Idle, 60);
        EXPECT_EQ(r.outcome, Outcome::Loss) << seed;
        EXPECT_GT(r.hitsTaken, 0) << seed;
        EXPECT_LT(r.seconds, 60) << seed;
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
