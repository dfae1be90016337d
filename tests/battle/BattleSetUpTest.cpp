// The set-up of a fight in the game scene: the intro timeline, the line-up and scales by level,
// the gimmick rules, the button set, and the end of a fight when a side falls past the line.
#include <gtest/gtest.h>

#include <set>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/ResultManager.h"
#include "battle/weapons/SwordScript.h"
#include "battle/WeaponScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

using State = GameManager::StateType;

namespace {

class BattleSetUp : public WorldTest {
protected:
    BattleSetUp() { options.log = false; }
    void TearDown() override {
        engine::PublisherService::ClearRemote(Kestrova::REMOTE_TEST_KEY);
        WorldTest::TearDown();
    }
    // The game scene at a level, then the fight's set-up as the hub's FIGHT! starts it.
    MainScene* Fight(int level, bool typeE = false) {
        engine::AdMediation::SetMode(engine::AdMediation::Mode::Ready);
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        if (typeE) engine::PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, static_cast<int>(Kestrova::TEST_TYPE::TEST_E));
        content::RegisterGameContent();
        EXPECT_TRUE(engine::Engine::Get().LoadScene(content::kGameScene));
        Frames(5);
        GameSaveData::selectStageNo = 0;
        GameManager::Instance()->SetState(State::START);
        start = engine::Engine::Get().frameCount();
        return MainScene::Instance();
    }
    void At(uint64_t framesAfterShow) { RunTo(start + framesAfterShow); }
    static State Now() { return GameManager::Instance()->CurrentState(); }
    uint64_t start = 0;
};

class IntroTimeline : public BattleSetUp, public ::testing::WithParamInterface<bool> {};

// With t the full view (0, or 2 s on the first long platform): the sword shows at t + 1.3 s,
// the drawing becomes the weapon at t + 2.5 s and the fight begins at t + 3.5 s.
TEST_P(IntroTimeline, ArmsRevealsAndStartsOnTime) {
    const bool firstLong = GetParam();
    MainScene* battle = Fight(firstLong ? 11 : 1, firstLong);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(battle->IsFirstLognPlatform, firstLong);
    const uint64_t t = firstLong ? 120 : 0;
    CharacterScript* me = battle->myChara.get();
    ASSERT_NE(me, nullptr);
    ASSERT_TRUE(me->Sword && me->WeaponObj);
    if (firstLong) {
        EXPECT_EQ(battle->areaNum, 3);
        EXPECT_GT(battle->rootCamera->localPosition().x, 1.0f);  // the pan starts over the third area
    }
    At(t + 76);
    EXPECT_FALSE(me->Sword->gameObject()->activeSelf());
    EXPECT_FALSE(me->IsSwordShown());
    At(t + 81);
    EXPECT_TRUE(me->Sword->gameObject()->activeSelf());
    EXPECT_FALSE(me->WeaponObj->gameObject()->activeSelf());
    At(t + 148);
    EXPECT_FALSE(me->WeaponObj->gameObject()->activeSelf());
    At(t + 153);
    EXPECT_TRUE(me->WeaponObj->gameObject()->activeSelf());
    for (engine::Transform* c : me->Sword->transform()->children())
        if (c->gameObject()->CompareTag("Drawing")) {
            EXPECT_FALSE(c->gameObject()->activeSelf());
        }
    At(t + 208);
    EXPECT_EQ(Now(), State::START);
    At(t + 212);
    EXPECT_EQ(Now(), State::BATTLE);
    if (firstLong) {
        EXPECT_NEAR(battle->rootCamera->localPosition().x, battle->myChara->transform()->localPosition().x / 2, 0.5f);
    }
}

INSTANTIATE_TEST_SUITE_P(FullView, IntroTimeline, ::testing::Values(false, true));

TEST_F(BattleSetUp, LineUpsAndScalesByLevel) {
    MainScene* battle = Fight(1);
    ASSERT_EQ(battle->enemyCharas.size(), 1u);
    EXPECT_FLOAT_EQ(battle->myChara->transform()->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(battle->enemyCharas[0]->transform()->localScale().x, 0.4f);
    EXPECT_FLOAT_EQ(battle->enemyCharas[0]->transform()->localPosition().x, 0.8f);
    EXPECT_FALSE(battle->enemyCharas[0]->myFlg);
    EXPECT_EQ(GameSaveData::GetSelectEnemyWeaponNo(), battle->enemyCharas[0]->weaponNo);

    // Level 15: five in a drawn row, at the depths of their numbers.
    GameSaveData::SetHighLevel(15, true);
    battle->Show();
    ASSERT_EQ(battle->EnemyNum, 5);
    std::set<float> xs;
    for (int i = 0; i < 5; ++i) {
        const auto& e = battle->enemyCharas[static_cast<size_t>(i)];
        xs.insert(e->transform()->localPosition().x);
        EXPECT_TRUE(e->isMultiEnemies);
        EXPECT_EQ(e->EnemyNo, i);
    }
    EXPECT_EQ(xs, (std::set<float>{0.8f, 1.15f, 1.5f, 1.7f, 1.8f}));
    EXPECT_FLOAT_EQ(battle->enemyCharas[2]->transform()->localPosition().z, -0.2f);

    // Boss levels: one boss, 0.76 unless it is a creature, which stays at 0.4.
    for (int level : {10, 20, 30, 40}) {
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);  // a lower level than stored
        battle->Show();
        ASSERT_EQ(battle->EnemyNum, 1) << level;
        const CharacterScript* boss = battle->enemyCharas[0].get();
        EXPECT_TRUE(boss->isBoss);
        EXPECT_FLOAT_EQ(boss->transform()->localScale().x, boss->IsCreature ? 0.4f : 0.76f) << level;
        EXPECT_FLOAT_EQ(boss->transform()->localPosition().x, 0.8f);
    }
}

TEST_F(BattleSetUp, GimmicksFollowTheLevelAndNeverRepeatAndABombStageShrinksAndSpreadsTheFighters) {
    MainScene* battle = Fight(7);
    EXPECT_EQ(GameSaveData::GetStageObjectType(), GameSaveData::StageObjectType::TRAMPOLINE);
    EXPECT_EQ(GameSaveData::GetBeforeStageObjectType(), GameSaveData::BeforeStageObjectType::TRAMPOLINE_CENTER);
    GameSaveData::SetHighLevel(12, true);
    bool sawBomb = false;
    for (int i = 0; i < 12; ++i) {
        const auto before = GameSaveData::GetBeforeStageObjectType();
        battle->Show();
        EXPECT_NE(GameSaveData::GetBeforeStageObjectType(), before);
        if (GameSaveData::GetStageObjectType() == GameSaveData::StageObjectType::BOMB) {
            sawBomb = true;
            EXPECT_FLOAT_EQ(battle->myChara->transform()->localScale().x, 0.36f);
            EXPECT_FLOAT_EQ(battle->myChara->transform()->localPosition().x, -1.0f);
            EXPECT_FLOAT_EQ(battle->enemyCharas[0]->transform()->localPosition().x, 1.0f);
        }
    }
    EXPECT_TRUE(sawBomb);
    GameSaveData::SetHighLevel(13, true);
    battle->Show();
    EXPECT_EQ(GameSaveData::GetStageObjectType(), GameSaveData::StageObjectType::NONE);
}

TEST_F(BattleSetUp, TheButtonSetOfTheLevelOpensWithTheFight) {
    MainScene* battle = Fight(17);
    At(212);
    ASSERT_EQ(Now(), State::BATTLE);
    EXPECT_EQ(battle->actionBtnSetNo, 3);
    EXPECT_TRUE(battle->NowActionBtnSet()->activeInHierarchy());
    EXPECT_FALSE(battle->actionBtnSet[1].btnSet[0]->activeInHierarchy());
    // Outside the fight the buttons do nothing.
    battle->SetActiveButton(false);
    GameManager::Instance()->SetState(State::RESULT);
    const auto before = battle->myChara->State;
    battle->ClickJumpButton();
    EXPECT_EQ(battle->myChara->State, before);
}

TEST_F(BattleSetUp, TheBonusStageHasNoEnemyNoEnemyNameTagAndNoLevelCaption) {
    GameSaveData::set_IsBonusStage(true);
    MainScene* battle = Fight(4);
    EXPECT_EQ(battle->EnemyNum, 0);
    EXPECT_FALSE(battle->levelText->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(battle->myChara->transform()->localPosition().x, -0.4f);
    At(245);  // the name tags come up 0.4 s into the fight
    EXPECT_TRUE(battle->trackingMyNameText->gameObject()->activeInHierarchy());
    EXPECT_FALSE(battle->trackingEnemyNameText->gameObject()->activeInHierarchy());
}

// The name tags come up 0.4 s into the fight, while the FIGHT! banner still shows: they stand
// whole on the screen and clear of it, and it clear of the level caption.
TEST_F(BattleSetUp, TheFightBannerLeavesTheNameTagsAndTheCaptionClear) {
    MainScene* battle = Fight(1);
    At(245);
    ASSERT_TRUE(battle->fightSprite->gameObject()->activeInHierarchy());
    auto box = [](engine::Transform* root) {
        engine::Bounds b(root->position(), {});
        for (engine::Renderer* r : root->gameObject()->GetComponentsInChildren<engine::Renderer>()) b.Encapsulate(r->bounds());
        return b;
    };
    auto apart = [](const engine::Bounds& a, const engine::Bounds& b) {
        return a.max().x < b.min().x || b.max().x < a.min().x || a.max().y < b.min().y || b.max().y < a.min().y;
    };
    const engine::Bounds banner = box(battle->fightSprite->transform());
    EXPECT_TRUE(apart(banner, box(battle->levelText->transform())));
    for (engine::TextMesh* tag : {battle->trackingMyNameText.get(), battle->trackingEnemyNameText.get()}) {
        ASSERT_TRUE(tag->gameObject()->activeInHierarchy());
        const engine::Bounds plate = box(tag->transform()->parent());
        EXPECT_TRUE(apart(banner, plate)) << tag->text();
        EXPECT_GE(plate.min().x, engine::Camera::main()->ViewportToWorldPoint({0, 0.5f, 0}).x) << tag->text();
        EXPECT_LE(plate.max().x, engine::Camera::main()->ViewportToWorldPoint({1, 0.5f, 0}).x) << tag->text();
    }
}

class RingOut : public BattleSetUp, public ::testing::WithParamInterface<bool> {};

// A fighter pushed past its edge falls; once below the line the fight ends, and 3 s later the
// result screen is up, one level up after a win; it leads back to the hub.
TEST_P(RingOut, AFallPastTheLineEndsTheFight) {
    const bool win = GetParam();
    MainScene* battle = Fight(3);
    At(215);
    ASSERT_EQ(Now(), State::BATTLE);
    CharacterScript* loser = win ? battle->enemyCharas[0].get() : battle->myChara.get();
    loser->transform()->set_localPosition({win ? 2.05f : -2.05f, 0.5f, 0});
    At(220);
    EXPECT_TRUE(loser->IsFall);
    EXPECT_EQ(loser->State, CharacterScript::StateType::FALL);
    for (int i = 0; i < 300 && Now() == State::BATTLE; ++i) Frames(1);
    ASSERT_EQ(Now(), State::RESULT);
    EXPECT_LE(loser->transform()->localPosition().y, -2.0f);
    EXPECT_EQ(battle->isWin, win);
    Frames(185);
    ResultManager* result = ResultManager::Instance();
    ASSERT_TRUE(result->IsShown());
    EXPECT_EQ(GameSaveData::GetHighLevel(), win ? 4 : 3);
    if (win) result->ClickNextButton();
    else result->ClickRetryButton();
    EXPECT_EQ(Now(), State::DRAW);
}

INSTANTIATE_TEST_SUITE_P(Sides, RingOut, ::testing::Values(true, false));

}  // namespace
