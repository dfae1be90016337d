// The fight's progress: the win and loss tests, the area moves of a long stage, the stage clear
// and the reward chains by level, in the game scene.
#include <gtest/gtest.h>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/screens/BonusStageTreasureBox.h"
#include "battle/screens/KeepWeaponManager.h"
#include "battle/screens/NewWeaponsManager.h"
#include "battle/screens/ResultManager.h"
#include "content/FightHarness.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/World.h"
#include "engine/physics/Rigidbody2D.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"

namespace {

using State = GameManager::StateType;
using RV = MainScene::RVBonusType;

class Progress : public ::testing::Test {
protected:
    void TearDown() override { engine::World::Reset(); }
    // The fight at a level; `weapon` picks the player's weapon once the catalogues are up.
    MainScene* Fight(int level, bool typeE = false, int (*weapon)() = nullptr) {
        content::FightSetup s;
        s.level = level;
        s.typeE = typeE;
        battle = content::FightHarness::Start(s);
        EXPECT_NE(battle, nullptr);
        if (weapon) {
            const int no = weapon();
            EXPECT_GE(no, 0);
            GameSaveData::SetSelectWeaponNo(no, true);
            battle->Show();
        }
        while (Now() != State::BATTLE && frames < 600) Frames(1);
        return battle;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i, ++frames) engine::Engine::Get().Step();
    }
    static State Now() { return GameManager::Instance()->CurrentState(); }
    static bool ResultShown() { return ResultManager::Instance()->IsShown(); }
    // Fallen and below the line, held there.
    static void Down(CharacterScript* c, float y = -3.0f) {
        c->IsFall = true;
        c->rigidbody2D->set_simulated(false);
        engine::Vector3 p = c->transform()->localPosition();
        c->transform()->set_localPosition({p.x, y, p.z});
    }
    void DownAllEnemies() {
        for (auto& e : battle->enemyCharas) Down(e.get());
    }
    // A weapon with a special kind (and a create-weapon-only one), from the catalogue.
    static int WeaponWhere(bool createOnly) {
        WeaponListManager* list = WeaponListManager::Instance();
        for (int n = 0; list && n < list->GetNum(); ++n)
            if (list->GetSpecialWeaponType(n) != WeaponListManager::SpecialWeaponType::NONE && list->IsCreateWeaponOnly(n) == createOnly)
                return n;
        return -1;
    }
    MainScene* battle = nullptr;
    int frames = 0;
};

TEST_F(Progress, TheLastEnemyAndThePlayerFallingTogetherIsAWinAndAFallenEnemyAboveTheLineKeepsTheFightGoing) {
    Fight(1);
    CharacterScript* enemy = battle->enemyCharas[0].get();
    Down(enemy, -1.0f);  // fallen, but held above the line
    Frames(30);
    EXPECT_EQ(Now(), State::BATTLE);
    Down(enemy);
    Down(battle->myChara.get());
    Frames(2);
    EXPECT_EQ(Now(), State::RESULT);
    EXPECT_TRUE(battle->isWin);
    Frames(170);
    EXPECT_FALSE(ResultShown());
    Frames(15);  // the result 3 s later
    EXPECT_TRUE(ResultShown());
    EXPECT_EQ(GameSaveData::GetHighLevel(), 2);
}

TEST_F(Progress, AThreeAreaStageMovesTwiceAndClearsInTheLastArea) {
    Fight(11, true);
    ASSERT_EQ(battle->areaNum, 3);
    for (int area = 0; area < 2; ++area) {
        EXPECT_FALSE(battle->IsLastArea) << area;
        DownAllEnemies();
        Frames(2);
        EXPECT_EQ(Now(), State::MOVE_AREA) << area;
        EXPECT_EQ(battle->AreaNo, area + 1);
        ASSERT_FALSE(battle->enemyCharas.empty());
        EXPECT_FALSE(battle->enemyCharas[0]->IsFall);  // the next area's enemy
        Frames(200);                                    // the run-in
        EXPECT_EQ(Now(), State::BATTLE) << area;
        EXPECT_FALSE(battle->isClear);
        EXPECT_NEAR(battle->enemyCharas[0]->transform()->localPosition().x, 0.8f, 0.3f) << area;
        EXPECT_GT(battle->myChara->transform()->localPosition().y, -0.5f) << area;  // still on the floor
    }
    EXPECT_TRUE(battle->IsLastArea);
    DownAllEnemies();
    Frames(2);
    EXPECT_EQ(Now(), State::RESULT);
    EXPECT_TRUE(battle->isWin);
}

TEST_F(Progress, AFifthLevelWonWithALockedSpecialWeaponOffersItBeforeTheResult) {
    Fight(15, false, [] { return WeaponWhere(false); });
    ASSERT_NE(battle->myChara->SpecialWeaponType(), WeaponListManager::SpecialWeaponType::NONE);
    DownAllEnemies();
    Frames(2);
    EXPECT_EQ(Now(), State::RESULT);
    EXPECT_EQ(battle->rvBonusState, RV::BONUS_WEAPON);
    // The offer opens on the next frame instead of the result, which follows once it is closed.
    Frames(2);
    EXPECT_TRUE(KeepWeaponManager::Instance()->IsShown());
    Frames(240);
    EXPECT_FALSE(ResultShown());
    KeepWeaponManager::Instance()->ClickNextButton();
    Frames(2);
    EXPECT_EQ(battle->rvBonusState, RV::NONE);
    EXPECT_FALSE(battle->isInitRVBonusState);
    EXPECT_TRUE(ResultShown());
}

TEST_F(Progress, AFifthLevelWonWithAnUnlockedCreateOnlyWeaponShowsTheResultWithoutADance) {
    Fight(15, false, [] {
        const int no = WeaponWhere(true);
        GameSaveData::SetUnlockWeapon(no, true);
        return no;
    });
    DownAllEnemies();
    Frames(2);
    EXPECT_EQ(Now(), State::RESULT);
    EXPECT_EQ(battle->rvBonusState, RV::NONE);
    Frames(60);
    EXPECT_NE(battle->myChara->State, CharacterScript::StateType::INJURE);  // the dance's state
    Frames(125);
    EXPECT_TRUE(ResultShown());
}

TEST_F(Progress, BossRewardsByLevel) {
    // Up to level 140 the weapon box and the new-weapons offer; from 150 the coin box.
    for (int level : {140, 150}) {
        frames = 0;
        Fight(level);
        ASSERT_NE(battle, nullptr);
        const bool coins = MainScene::IsCoinBoxLevel();
        EXPECT_EQ(coins, level == 150);
        DownAllEnemies();
        Frames(2);
        EXPECT_EQ(Now(), State::RESULT) << level;
        EXPECT_EQ(battle->rvBonusState, RV::NEW_WEAPONS) << level;
        BonusStageTreasureBox* box = battle->RewardBoxOfLevel();
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->IsWeaponBox, !coins);
        Frames(50);
        EXPECT_FALSE(box->IsOpen) << level;  // still dropping
        Frames(25);
        EXPECT_TRUE(box->IsOpen) << level;
        EXPECT_EQ(Now(), State::RESULT) << level;
        // The new-weapons offer 0.7 s later, or the coins' 3.5 s: then the result.
        Frames(coins ? 180 : 40);
        EXPECT_FALSE(ResultShown()) << level;
        if (!coins) {
            EXPECT_TRUE(NewWeaponsManager::Instance()->IsShown());
            NewWeaponsManager::Instance()->ClickNextButton();
        }
        Frames(coins ? 40 : 2);
        EXPECT_TRUE(ResultShown()) << level;
        EXPECT_EQ(battle->rvBonusState, RV::NONE) << level;
        engine::World::Reset();
    }
}

}  // namespace
