// The enemy's decisions by level, kind, distance and strength, and its waits in battle time.
#include <gtest/gtest.h>

#include <map>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/EnemyCharacter.h"
#include "content/FightHarness.h"
#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/World.h"
#include "framework/GameManager.h"
#include "tests/WorldTest.h"

namespace {

using Choice = EnemyCharacter::Choice;

std::map<Choice, int> Tally(int level, bool creature, bool multi, bool strong, float d, int n = 2000) {
    engine::Random::InitState(7);
    std::map<Choice, int> out;
    for (int i = 0; i < n; ++i) ++out[EnemyCharacter::Decide(level, creature, multi, strong, d)];
    return out;
}

TEST(EnemyDecision, ActionLevelCountsTheBordersTheLevelExceeds) {
    const std::pair<int, int> table[] = {{1, 0}, {6, 0}, {7, 1}, {11, 1}, {12, 2}, {16, 2}, {17, 3}, {250, 3}};
    for (auto [level, expected] : table) {
        EXPECT_EQ(EnemyCharacter::ActionLevel(level, false), expected) << level;
        EXPECT_EQ(EnemyCharacter::ActionLevel(level, true), 0) << level;
    }
}

TEST(EnemyDecision, ChoicesFollowLevelKindDistanceAndStrength) {
    struct Case {
        int level;
        bool creature, multi, strong;
        float d;
        std::vector<Choice> allowed;
        std::vector<Choice> seen;  // each must come up in 2,000 decisions
    };
    const Case cases[] = {
        {6, false, false, false, 1000, {Choice::ATTACK, Choice::THROW}, {Choice::ATTACK, Choice::THROW}},
        // The jump band is open at both ends.
        {7, false, false, false, 700, {Choice::ATTACK, Choice::THROW}, {}},
        {7, false, false, false, 1400, {Choice::ATTACK, Choice::THROW}, {}},
        {7, false, false, false, 1000, {Choice::ATTACK, Choice::THROW, Choice::JUMP_ATTACK}, {Choice::JUMP_ATTACK}},
        {12, false, false, false, 300, {Choice::ATTACK, Choice::THROW, Choice::SPIN_ATTACK}, {Choice::SPIN_ATTACK}},
        // No special within 1000.
        {17, false, false, false, 1000, {Choice::ATTACK, Choice::THROW, Choice::SPIN_ATTACK, Choice::JUMP_ATTACK}, {}},
        {17, false, false, false, 1200,
         {Choice::ATTACK, Choice::THROW, Choice::SPIN_ATTACK, Choice::JUMP_ATTACK, Choice::SPECIAL_ATTACK},
         {Choice::SPECIAL_ATTACK, Choice::JUMP_ATTACK}},
        // Bosses and creatures only attack; a group fighter attacks or throws at any level.
        {20, false, false, true, 1200, {Choice::ATTACK}, {}},
        {23, true, false, false, 1200, {Choice::ATTACK}, {}},
        {25, false, true, false, 1200, {Choice::ATTACK, Choice::THROW}, {Choice::THROW}},
    };
    for (const Case& c : cases) {
        const auto tally = Tally(c.level, c.creature, c.multi, c.strong, c.d);
        for (auto [choice, n] : tally)
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), choice), c.allowed.end())
                << "level " << c.level << " d " << c.d << " chose " << static_cast<int>(choice);
        for (Choice s : c.seen) EXPECT_GT(tally.count(s), 0u) << "level " << c.level << " never chose " << static_cast<int>(s);
    }
    // The last step throws 1 in 10 for a normal enemy, 3 in 10 for a strong one.
    EXPECT_NEAR(Tally(1, false, false, false, 0)[Choice::THROW] / 2000.0, 0.1, 0.03);
    EXPECT_NEAR(Tally(1, false, false, true, 0)[Choice::THROW] / 2000.0, 0.3, 0.04);
}

class EnemyWaits : public WorldTest {};

TEST_F(EnemyWaits, WaitsRunOnlyInBattleTimeAndAReInitKeepsTheRunningWait) {
    MainScene* battle = content::FightHarness::Start(content::FightSetup{});
    ASSERT_NE(battle, nullptr);
    auto* mind = battle->enemyCharas.at(0)->GetComponent<EnemyCharacter>();
    ASSERT_NE(mind, nullptr);
    EXPECT_FALSE(battle->enemyCharas[0]->myFlg);
    EXPECT_GE(mind->randomTime, 1.0f);
    EXPECT_LE(mind->randomTime, 2.0f);
    Frames(150);  // START: nothing counts
    EXPECT_TRUE(mind->isAction);
    EXPECT_EQ(mind->countTime, 0.0f);
    Frames(70);  // BATTLE
    const float counted = mind->countTime;
    EXPECT_GT(counted, 0.0f);
    engine::Time::set_timeScale(0);
    Frames(30);
    EXPECT_EQ(mind->countTime, counted);
    engine::Time::set_timeScale(1);
    mind->Init(true);
    EXPECT_TRUE(mind->isAction);
    EXPECT_EQ(mind->countTime, counted);
    EXPECT_TRUE(mind->isStrong);
    // The first decision comes within 2 s of the start, then a strong enemy's 2 to 3 s wait.
    Frames(120);
    EXPECT_GE(mind->randomTime, 2.0f);
    EXPECT_LE(mind->randomTime, 3.0f);
}

}  // namespace
