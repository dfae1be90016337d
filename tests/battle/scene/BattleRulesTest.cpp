// Level rules of a fight and the camera's framings.
#include <gtest/gtest.h>

#include "battle/scene/BattleCamera.h"
#include "battle/scene/BattleRules.h"

namespace {

using Special = WeaponListManager::SpecialWeaponType;
using State = GameManager::StateType;

// Checks fight rules and camera targets as plain calculations, without stepping an engine. The
// rule tests pass levels and flags straight to BattleRules and compare the answers, often on both
// sides of a boundary. The camera tests fill in a Scene, usually through Duel, and ask TargetFor
// for a framing whose values may be unset. Step then moves a Pose towards such a target, keeping
// the coordinates that have no target.
TEST(BattleRules, ButtonSetsOpenAfterLevels6_11And16) {
    const std::pair<int, int> cases[] = {{1, 0}, {6, 0}, {7, 1}, {11, 1}, {12, 2}, {16, 2}, {17, 3}, {500, 3}};
    for (auto [level, set] : cases) EXPECT_EQ(BattleRules::ActionButtonSet(level), set) << level;
}

TEST(BattleRules, BannerAndLineUpFollowTheLevel) {
    EXPECT_EQ(BattleRules::BannerSprite(20), "Fight_Boss");
    EXPECT_EQ(BattleRules::BannerSprite(15), "Fight_Bonus");
    EXPECT_EQ(BattleRules::BannerSprite(7), "Fight");
    struct Case {
        int level;
        bool lastArea, bonus;
        Special special;
        int enemies;
    } cases[] = {
        {3, true, false, Special::NONE, 1},         {10, true, false, Special::NONE, 1},
        {15, true, false, Special::NONE, 5},        {5, true, false, Special::PIKACHU, 3},
        {15, true, false, Special::MR_POTATO_HEAD, 3}, {20, false, false, Special::NONE, 1},
        {15, false, false, Special::NONE, 1},       {15, true, true, Special::NONE, 0},
    };
    // Four rows share level 15, but they expect 5, 3, 1 and 0 enemies, so a failure's expected
    // count tells them apart. They show that the special, the area and the bonus flag each change
    // the count.
    for (const Case& c : cases)
        EXPECT_EQ(BattleRules::EnemyCount(c.level, c.lastArea, c.bonus, c.special), c.enemies) << c.level;
}

TEST(BattleRules, EnemiesStandByLineUpBombAndArea) {
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(1, 0, 0, false, 0, 8), 0.8f);
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(1, 0, 0, true, 0, 8), 1.0f);
    // The 1.0 from the line above plus the last argument, 8, gives 9.0.
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(1, 0, 0, true, 2, 8), 9.0f);  // one floor ahead
    // Three of a row of five: its first three x.
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(3, 3, 0, false, 0, 8), 1.15f);
    // The index does not run in order of x: 0, 1 and 2 stand at 1.15, 1.5 and 0.8, so the last of
    // the three is nearest to the player's side.
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(3, 3, 1, false, 0, 8), 1.5f);
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalX(3, 3, 2, false, 0, 8), 0.8f);
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalZ(2), -0.2f);
    EXPECT_FLOAT_EQ(BattleRules::EnemyLocalZ(4), -0.1f);
}

TEST(BattleRules, GimmicksNeverMeetBossOrGroupLevels) {
    for (int level = 1; level <= 200; ++level)
        if (BattleRules::HasGimmick(level)) {
            EXPECT_NE(level % 5, 0) << level;
        }
    // The loop above would also pass if no level had a gimmick, so these levels prove that some
    // do.
    EXPECT_TRUE(BattleRules::HasGimmick(7));
    EXPECT_TRUE(BattleRules::HasGimmick(12));
    EXPECT_FALSE(BattleRules::HasGimmick(2));
}

TEST(BattleRules, TheFightStarts3_5sAfterTheFullView) {
    EXPECT_FLOAT_EQ(BattleRules::FightStartTime(BattleRules::FullViewTime(false)), 3.5f);
    // The true flag moves the start from 3.5 to 5.5, a delay of 2 s.
    EXPECT_FLOAT_EQ(BattleRules::FightStartTime(BattleRules::FullViewTime(true)), 5.5f);
    EXPECT_TRUE(BattleRules::IsFirstLongPlatform(true, 11));
    EXPECT_FALSE(BattleRules::IsFirstLongPlatform(true, 12));
    EXPECT_TRUE(BattleRules::IsLongPlatform(true, 12));
    EXPECT_FALSE(BattleRules::IsLongPlatform(false, 12));
    EXPECT_FALSE(BattleRules::IsLongPlatform(true, 10));
}

// Leaves the remaining Scene fields at their defaults, so a test sets just what its case needs.
// Calling it again clears flags left by earlier steps.
BattleCamera::Scene Duel(float me, float enemy) {
    BattleCamera::Scene s;
    s.state = State::BATTLE;
    s.player.position = {me, 0, 0};
    s.enemies = {{{enemy, 0, 0}}};
    return s;
}

TEST(BattleCamera, FollowFramesThePlayerAndTheForemostEnemy) {
    BattleCamera::Target t = BattleCamera::TargetFor(Duel(-1, 1.5f));
    EXPECT_FLOAT_EQ(*t.x, 0.125f);
    EXPECT_FLOAT_EQ(*t.y, 1.0f);
    // The gap is 2.5, and the expected distances fit -(gap + 2): -4.5 here and -2.2 for a gap of
    // 0.2. A gap of 3.3 would give -5.3, but -5.0 is expected, so the distance is capped.
    EXPECT_FLOAT_EQ(*t.z, -4.5f);
    EXPECT_FLOAT_EQ(*t.yaw, 182.5f);
    EXPECT_FALSE(t.pitch);
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(Duel(-1.5f, 1.8f)).z, -5.0f);
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(Duel(-0.1f, 0.1f)).z, -2.2f);

    BattleCamera::Scene group = Duel(-0.8f, 0.8f);
    group.enemies = {{{0.8f, 0, 0}}, {{1.5f, 0, 0}, true}, {{1.2f, 0, 0}}, {{1.2f, 0, 0}}};
    // Index 1 is farthest ahead at 1.5 but has fallen, so it is passed over. Indices 2 and 3 tie
    // at 1.2, and the lower one wins.
    EXPECT_EQ(BattleCamera::FollowedEnemy(group.enemies), 2);  // the foremost standing, first of equals
    for (auto& e : group.enemies) e.isFall = true;
    // With nobody standing the answer falls back to index 0, even though index 1 has the largest
    // x, so the result is still a valid index.
    EXPECT_EQ(BattleCamera::FollowedEnemy(group.enemies), 0);
}

TEST(BattleCamera, FramingsByState) {
    BattleCamera::Scene s = Duel(-0.8f, 0.8f);
    s.state = State::START;
    s.playerSpecial = Special::DRAGON;
    BattleCamera::Target t = BattleCamera::TargetFor(s);
    EXPECT_FLOAT_EQ(*t.z, -4.5f);
    EXPECT_FLOAT_EQ(*t.x, -0.8f);
    EXPECT_FLOAT_EQ(*t.pitch, 10.0f);
    s.playerSpecial = Special::HELICOPTER;
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).z, -3.0f);

    s.state = State::MOVE_AREA;
    t = BattleCamera::TargetFor(s);
    EXPECT_FLOAT_EQ(*t.z, -4.0f);
    // An unset y means this framing asks for no change of height.
    EXPECT_FALSE(t.y);

    s.state = State::RESULT;
    s.isWin = false;  // after a loss the camera stays
    t = BattleCamera::TargetFor(s);
    EXPECT_FALSE(t.x || t.y || t.z || t.pitch || t.yaw);
    s.isWin = true;
    s.bossStage = true;
    s.newWeaponsBranch = true;
    s.boxHolder = {0.8f, 0, 0};
    // The box holder's x of 0.8 plus 0.5, so the camera aims beside it and not at the player's
    // -0.8.
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).x, 1.3f);

    // A fresh scene drops the result state and the boss flags, which would otherwise carry over
    // into the bonus framing.
    s = Duel(-0.8f, 0.8f);
    s.bonusStage = true;
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).pitch, 20.0f);
    s.bonusBoxOpen = true;
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).z, -1.0f);
}

TEST(BattleCamera, AFallingBossIsFramedAndTheEaseIsFivePercentAFrame) {
    BattleCamera::Scene s = Duel(-0.8f, 0.8f);
    s.bossStage = true;
    s.enemies[0].isFall = true;
    s.enemies[0].position = {1.9f, -1.0f, 0};  // held above the line: still falling
    EXPECT_TRUE(BattleCamera::BossFalling(s));
    // While the boss has hp left, the framing leads its x by 1.5, so 1.9 becomes 3.4. At zero hp
    // the lead is dropped and the camera aims at 1.9 itself.
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).x, 3.4f);
    s.enemies[0].hp = 0;
    EXPECT_FLOAT_EQ(*BattleCamera::TargetFor(s).x, 1.9f);
    s.lastArea = false;
    EXPECT_FALSE(BattleCamera::BossFalling(s));

    BattleCamera::Pose p;
    p.position = {0, 2, -6};
    p.pitch = 10;
    BattleCamera::Target t;
    t.z = -2.0f;
    t.pitch = 30.0f;
    BattleCamera::Pose n = BattleCamera::Step(p, t);
    // One step covers 5% of the remaining distance: -6 + 0.05 * 4 = -5.8, and for pitch 10 + 0.05
    // * 20 = 11. The target has no y, so 2 stays.
    EXPECT_FLOAT_EQ(n.position.z, -5.8f);
    EXPECT_FLOAT_EQ(n.position.y, 2.0f);
    EXPECT_FLOAT_EQ(n.pitch, 11.0f);

    BattleCamera::Pose full = BattleCamera::FullView(false, 0.0f, true, 16.0f);
    // FullView gives a complete pose and not a target to ease towards, and the 16 passed in comes
    // out directly as x.
    EXPECT_FLOAT_EQ(full.position.x, 16.0f);
    EXPECT_FLOAT_EQ(full.position.z, -8.0f);
    EXPECT_FLOAT_EQ(BattleCamera::FullView(true, 0.0f, false, 0).position.z, -4.0f);
}

}  // namespace
