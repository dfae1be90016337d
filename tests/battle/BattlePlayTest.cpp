// A fight as a player plays it: the scripted play from the title through the hub into a fight,
// driven by the same script that --input reads (tests/content/battle_play.input).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/MainScene.h"
#include "battle/fighter/EnemyCharacter.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/SwordScript.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Input.h"
#include "engine/ScriptedInput.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Sprite.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

class BattlePlay : public ScriptedPlay {
protected:
    // The fight checks below were measured on the default seed.
    BattlePlay() { options.seed = engine::WorldOptions{}.seed; }
    void SetUp() override {
        ScriptedPlay::SetUp();
        GameSaveData::AddHavePoint(500, true);
        Play("battle_play.input");
    }
    static State Now() { return GameManager::Instance()->CurrentState(); }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
};

TEST_F(BattlePlay, FightOpensTheFightWithBannerAndButtons3_5sLaterAndTheButtonsDriveTheFighter) {
    // FIGHT! leads to the set-up of the fight.
    while (Now() != State::START && engine::Engine::Get().frameCount() < 700) Frames(1);
    ASSERT_EQ(Now(), State::START);
    const uint64_t shown = engine::Engine::Get().frameCount();
    MainScene* battle = MainScene::Instance();
    ASSERT_NE(battle, nullptr);
    CharacterScript* me = battle->myChara.get();
    ASSERT_NE(me, nullptr);
    ASSERT_EQ(battle->enemyCharas.size(), 1u);
    EXPECT_NEAR(me->transform()->localPosition().x, -0.8f, 1e-4f);
    EXPECT_NEAR(battle->enemyCharas[0]->transform()->localPosition().x, 0.8f, 1e-4f);
    EXPECT_FALSE(battle->fightSprite->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(battle->actionBtnSet[1].btnSet[0]));

    // 3.5 s later the fight begins: the banner and the first level's buttons.
    RunTo(shown + 208);
    EXPECT_EQ(Now(), State::START);
    RunTo(shown + 213);
    ASSERT_EQ(Now(), State::BATTLE);
    EXPECT_TRUE(battle->fightSprite->gameObject()->activeInHierarchy());
    EXPECT_TRUE(Shown(battle->actionBtnSet[1].btnSet[0]));
    for (size_t n = 1; n < 4; ++n) EXPECT_FALSE(Shown(battle->actionBtnSet[1].btnSet[n])) << n;
    EXPECT_FALSE(Shown(battle->specialAttackButton));
    EXPECT_TRUE(me->IsSwordShown());
    // The enemy stands still, so what follows is the buttons' doing alone.
    battle->enemyCharas[0]->GetComponent<EnemyCharacter>()->set_enabled(false);

    // ATTACK: the lunge closes the gap, the blade's colliders are on.
    RunTo(876);
    ASSERT_TRUE(me->Sword);
    ASSERT_TRUE(me->Sword->weaponCollider);
    EXPECT_TRUE(me->Sword->weaponCollider->enabled());
    RunTo(930);
    EXPECT_GT(me->transform()->localPosition().x, -0.5f);
    EXPECT_FALSE(battle->fightSprite->gameObject()->activeInHierarchy());  // gone 1.3 s after the start

    // JUMP lifts the fighter and lands it again; GUARD holds DEFENSE for a second.
    RunTo(985);
    EXPECT_GT(me->transform()->localPosition().y, 0.2f);
    RunTo(1095);
    EXPECT_NEAR(me->transform()->localPosition().y, 0.0f, 0.02f);
    EXPECT_EQ(me->State, CharacterScript::StateType::IDLE);
    RunTo(1110);
    EXPECT_EQ(me->State, CharacterScript::StateType::DEFENSE);
    RunTo(1170);
    EXPECT_EQ(me->State, CharacterScript::StateType::IDLE);
}

// The fight moves its camera every frame and keeps its backdrop still on the screen: the frames
// patched from the kept picture must be the frames a full redraw gives.
TEST_F(BattlePlay, EveryPatchedFrameOfTheFightEqualsAFullRedraw) {
    engine::Graphics& g = engine::Graphics::Open(750, 1334);
    int compared = 0;
    while (engine::Engine::Get().frameCount() < 1000) {
        engine::Engine::Get().Step();
        const uint64_t f = engine::Engine::Get().frameCount();
        if (f < 840 || f % 7 != 0) continue;
        const std::vector<uint8_t> patched = g.ReadPixels();
        g.ForgetLastFrame();
        engine::RenderWorld::Get().RenderFrame(g);
        ASSERT_TRUE(patched == g.ReadPixels()) << "frame " << f;
        ++compared;
    }
    EXPECT_EQ(Now(), State::BATTLE);
    EXPECT_GT(compared, 15);
    engine::Graphics::Close();
}

}  // namespace
