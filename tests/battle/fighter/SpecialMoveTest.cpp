// The special move: the roulette's zones and its first-level help, the cut-scene's blow-away onto
// the bonus panels, and the battle camera given back when it is over and at the next fight.
#include <cmath>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialMove.h"
#include "battle/fighter/EnemyCharacterSpecialMove.h"
#include "battle/fighter/SpecialMoveManager.h"
#include "battle/fighter/SpecialRoulette.h"
#include "engine/Transform.h"
#include "engine/tween/DelayTween.h"
#include "tests/battle/screens/AfterFightScreens.h"

namespace {

TEST(SpecialRoulette, ZonesByArrowAngleWithEachLowerBoundInItsZone) {
    const struct {
        float angle;
        int points;
    } cases[] = {{45, 10}, {14.5f, 10}, {14.49f, 20}, {0, 20},   {-3, 20},     {-3.01f, 30}, {-18.3f, 30},
                 {-18.31f, 40}, {-31.6f, 40}, {-31.61f, 50}, {-45, 50}, {350, 30}, {375, 10}, {180, 10}};
    for (const auto& c : cases) EXPECT_EQ(SpecialRoulette::PointsAt(c.angle), c.points) << c.angle;
    EXPECT_NEAR(SpecialRoulette::GetAngle({0, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(SpecialRoulette::GetAngle({1, 1}, {0, 1}), 180.0f, 1e-4f);
}

TEST(SpecialMoveManager, BlowAwayGrowsWithThePointsAndDiffersOnTheBridge) {
    const struct {
        int points;
        bool bridge;
        float power, gravity;
    } cases[] = {{10, false, 1800, 300}, {20, false, 2400, 300}, {30, true, 3200, 300}, {40, false, 3100, 300},
                 {40, true, 4000, 250},  {50, false, 10000, 250}, {50, true, 10000, 200}};
    for (const auto& c : cases) {
        const auto b = SpecialMoveManager::BlowAwayFor(c.points, c.bridge);
        EXPECT_FLOAT_EQ(b.power, c.power) << c.points << c.bridge;
        EXPECT_FLOAT_EQ(b.gravityScale, c.gravity) << c.points << c.bridge;
    }
    EXPECT_EQ(EnemyCharacterSpecialMove::PanelOf("Bonus_3"), 3);
    EXPECT_EQ(EnemyCharacterSpecialMove::PanelOf("Floor"), -1);
}

class SpecialMove : public AfterFightScreens {
protected:
    // The fight of `level` under way.
    MainScene* Fight(int level) {
        OpenAtFight(level);
        game->SetState(State::START);
        for (int i = 0; i < 400 && game->CurrentState() != State::BATTLE; ++i) Frames(1);
        EXPECT_EQ(game->CurrentState(), State::BATTLE);
        return MainScene::Instance();
    }
    static void SetArrow(SpecialRoulette* r, float angle) {
        engine::DelayTween::Kill(r->arrow->gameObject());
        r->arrow->set_localEulerAngles({0, 0, angle});
    }
    static engine::GameObject* BattleRig(MainScene* b) { return b->camera->transform()->parent()->gameObject(); }
};

TEST_F(SpecialMove, OnLevelOneAStopOverTheTenZoneSwingsOnToTheFirstScoringZone) {
    MainScene* battle = Fight(1);
    ASSERT_NE(battle, nullptr);
    SpecialRoulette* r = battle->specialRoulette.get();
    ASSERT_NE(r, nullptr);
    battle->ShowSpecialRoulette();
    Frames(1);
    EXPECT_TRUE(r->IsShown());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
    SetArrow(r, 30);
    r->ClickStopBtn();  // within the first 0.5 s: ignored
    EXPECT_FALSE(r->isTouch);
    Seconds(0.6f);
    SetArrow(r, 30);
    r->ClickStopBtn();
    EXPECT_TRUE(r->winShifFlg);
    EXPECT_FALSE(r->stopFlg);
    r->ClickStopBtn();  // only the first accepted press counts
    SetArrow(r, 5);
    Frames(3);
    EXPECT_TRUE(r->stopFlg);
    Seconds(1.1f);
    EXPECT_FALSE(r->IsShown());
    EXPECT_EQ(r->GetPoint(), 20);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
}

// 20 points: the cut-scene's rig instead of the battle's, the enemies blown onto the panels,
// the win, then the battle camera again; and a fight set up after a cut-scene has its camera.
TEST_F(SpecialMove, TheCutSceneBlowsTheEnemiesOntoThePanelsAndGivesTheCameraBack) {
    GameSaveData::SetSelectSkinNo(SkinListManager::Type::HEAD, 3, true);  // the hat bought in the shop
    MainScene* battle = Fight(2);
    ASSERT_NE(battle, nullptr);
    SpecialRoulette* r = battle->specialRoulette.get();
    SpecialMoveManager* cut = SpecialMoveManager::Instance();
    ASSERT_TRUE(r && cut);
    ASSERT_TRUE(cut->camera);
    ASSERT_TRUE(cut->chara);
    ASSERT_TRUE(cut->bonusFloor);
    Seconds(1);  // the name tags are up
    battle->ShowSpecialRoulette();
    Seconds(0.6f);
    Shot("special_roulette");
    SetArrow(r, 0);
    r->ClickStopBtn();
    Seconds(1.1f);
    ASSERT_EQ(r->GetPoint(), 20);
    Seconds(1.5f);
    EXPECT_FALSE(BattleRig(battle)->activeSelf());
    EXPECT_TRUE(cut->camera->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(cut->chara->gameObject()->activeSelf());
    ASSERT_TRUE(cut->chara->avatar);
    ASSERT_GT(cut->chara->avatar->headSkinObj.size(), 3u);
    EXPECT_TRUE(cut->chara->avatar->headSkinObj[3]->activeSelf()) << "the stand-in wears the saved hat";
    Shot("special_move_charge");
    Seconds(0.7f);
    Shot("special_move_beam");
    Seconds(0.5f);
    EXPECT_TRUE(cut->isFlyEnemy);
    Seconds(0.5f);
    Shot("special_move_blow");
    for (int i = 0; i < 600 && game->CurrentState() == State::BATTLE; ++i) Frames(1);
    EXPECT_EQ(game->CurrentState(), State::RESULT);  // every enemy fell: the win
    ASSERT_FALSE(battle->enemyCharas.empty());
    auto* landing = battle->enemyCharas.front()->GetComponent<EnemyCharacterSpecialMove>();
    ASSERT_NE(landing, nullptr);
    Seconds(0.2f);
    Shot("special_move_panels");
    Seconds(2);
    EXPECT_TRUE(landing->IsBonusEnd);
    EXPECT_GE(cut->GetBonusHitNo(), 0);
    EXPECT_TRUE(BattleRig(battle)->activeSelf());
    EXPECT_FALSE(cut->camera->transform()->parent()->gameObject()->activeSelf());

    // A rig left hidden (a cut-scene cut short) comes back at the next fight's set-up.
    BattleRig(battle)->SetActive(false);
    game->SetState(State::DRAW);
    Frames(2);
    game->SetState(State::START);
    Frames(2);
    EXPECT_TRUE(BattleRig(battle)->activeSelf());
}

}  // namespace
