#pragma once
// The game scene as the program opens it, at the battle behind the screens that follow a fight:
// a fixture for the gift-box, new-attack, challenge and treasure screens.
#include <gtest/gtest.h>

#include <string>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/SceneManager.h"
#include "tests/WorldTest.h"
#include "tests/content/ScriptedPlay.h"

// Names of the video stand-in's outcomes, for the tables of cases that run a screen under each.
inline const char* VideoOutcomeName(engine::AdMediation::Mode mode) {
    switch (mode) {
        case engine::AdMediation::Mode::Ready: return "Rewarded";
        case engine::AdMediation::Mode::None: return "NoneReady";
        case engine::AdMediation::Mode::Fail: return "ShowFailed";
        case engine::AdMediation::Mode::Close: return "ClosedWithoutReward";
    }
    return "";
}
inline const auto kVideoOutcomes =
    ::testing::Values(engine::AdMediation::Mode::Ready, engine::AdMediation::Mode::None, engine::AdMediation::Mode::Fail,
                      engine::AdMediation::Mode::Close);

class AfterFightScreens : public WorldTest {
protected:
    using State = GameManager::StateType;
    using Mode = engine::AdMediation::Mode;

    AfterFightScreens() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        engine::AdMediation::SetMode(Mode::Ready);
        engine::AdMediation::SetVideoLength(1.0f);
    }
    void TearDown() override {
        engine::AdMediation::SetMode(Mode::Ready);
        engine::AdMediation::SetVideoLength(3.0f);
        WorldTest::TearDown();
    }
    // The game scene with the fight of `level` set up behind (level already raised after a win).
    void OpenAtFight(int level) {
        engine::PlayerPrefs::SetInt(GameSaveData::PREF_HIGH_LEVEL, level);
        ASSERT_TRUE(OpenGameSceneUntilHubReady());
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        game->SetState(State::DRAW);
        Frames(2);
        game->SetState(State::START);
        Frames(30);
        game->SetState(State::RESULT);
        Frames(2);
    }
    static bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy(); }
    static void Tap(const engine::GameObject* go) { TapObject(go); }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }
    // Draws the next frame and writes it into the build folder, for a look by eye. Only these
    // frames are drawn: drawing every frame of a play in software is slow.
    static void Shot(const std::string& name) {
        engine::Graphics& g = engine::Graphics::Open(750, 1334);
        engine::RenderWorld::Get();
        Frames(1);
        g.SavePNG("after_fight_" + name + ".png");
        engine::Graphics::Close();
    }

    GameManager* game = nullptr;
};
