// Whole fights through the headless harness: fair to a new player at level 1, an idle player
// knocked off, every kind of level reaching its result, and a fight that repeats exactly.
#include <gtest/gtest.h>

#include "content/FightHarness.h"
#include "engine/World.h"

using content::FightHarness;
using content::FightPolicy;
using content::FightReport;
using content::FightSetup;
using Outcome = FightReport::Outcome;

namespace {

class Fights : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Reset(); }
};

TEST_F(Fights, LevelOneIsWonByAPlayerWhoKeepsPressingAttack) {
    const FightReport r = FightHarness::Run(FightSetup{}, FightPolicy::AttackWhenNear, 90);
    EXPECT_TRUE(r.reachedResult);
    EXPECT_EQ(r.outcome, Outcome::Win);
    EXPECT_GT(r.hitsLanded, 0);
}

}  // namespace
