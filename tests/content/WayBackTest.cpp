// Every screen the hub leads to has a way back, and no tap gets through while the fade runs.
#include <gtest/gtest.h>

#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/LoadingManager.h"
#include "framework/SceneManager.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

// Each test starts from the hub. SetUp opens the game scene, stops the test if the hub never
// becomes ready, then sets the DRAW state itself and runs two frames.
class WayBack : public WorldTest {
protected:
    // Set in the constructor, so the option is in place before WorldTest::SetUp runs.
    WayBack() { options.log = false; }
    void SetUp() override {
        WorldTest::SetUp();
        ASSERT_TRUE(OpenGameSceneUntilHubReady());
        game = GameManager::Instance();
        ASSERT_NE(game, nullptr);
        game->SetState(State::DRAW);
        Frames(2);
    }
    // The key is down across exactly one frame. Two more frames run after the release, so callers
    // compare state and layers once the press has been handled.
    static void BackKey() {
        engine::Input::Key(engine::KeyCode::Escape, true);
        Frames(1);
        engine::Input::Key(engine::KeyCode::Escape, false);
        Frames(2);
    }
    static void Tap(const engine::GameObject* go) { TapObject(go); }
    GameManager* game = nullptr;
};

TEST_F(WayBack, TheBackKeyLeavesTheShopsForTheHub) {
    // Counted on the hub before a shop opens, so an equal count after the back key means the shop
    // left no layer behind.
    const size_t layers = SceneManager::instance->LayerCount();
    for (State screen : {State::SKIN_SELECT, State::SWORD_SELECT}) {
        SCOPED_TRACE(GameManager::StateName(screen));
        game->SetState(screen);
        Frames(30);
        BackKey();
        EXPECT_EQ(game->CurrentState(), State::DRAW);
        EXPECT_TRUE(DrawScene::instance->rootObj->activeSelf());
        EXPECT_EQ(SceneManager::instance->LayerCount(), layers);
        Frames(30);
    }
    BackKey();  // on the hub itself the back key changes nothing
    EXPECT_EQ(game->CurrentState(), State::DRAW);
}

TEST_F(WayBack, OnScreensWithoutALayerOfTheirOwnTheBackKeyChangesNothing) {
    for (State screen : {State::TITLE, State::DRAW, State::START, State::BATTLE}) {
        SCOPED_TRACE(GameManager::StateName(screen));
        game->SetState(screen);
        Frames(5);
        // Counted after the screen is entered, so the comparison covers the key press alone and
        // not what SetState did.
        const size_t layers = SceneManager::instance->LayerCount();
        BackKey();
        EXPECT_EQ(game->CurrentState(), screen);
        EXPECT_EQ(SceneManager::instance->LayerCount(), layers);
        game->SetState(State::DRAW);
        Frames(30);
    }
}

TEST_F(WayBack, TheBackKeyClosesTheOptionsDialogOverTheHubAndNothingBelowIt) {
    const size_t layers = SceneManager::instance->LayerCount();
    CommonUIManager* hud = CommonUIManager::Instance();
    ASSERT_NE(hud, nullptr);
    hud->ClickOptionButton();
    Frames(40);
    // Without this check the final count would also match if the option button had opened nothing.
    ASSERT_EQ(SceneManager::instance->LayerCount(), layers + 1);
    BackKey();
    Frames(40);
    EXPECT_EQ(SceneManager::instance->LayerCount(), layers);
    EXPECT_EQ(game->CurrentState(), State::DRAW);
}

TEST_F(WayBack, ATapWhileTheFadeRunsReachesNoButton) {
    // A transition that holds a moment before its cover comes up.
    SceneManager::instance->NextScene(SceneManager::SceneType::MAIN_GAME, LoadingFadeType::OUT, false, 1.0f);
    // No frame has run since NextScene, so the tap lands in the hold before the cover, when the
    // shop button is still in view.
    ASSERT_TRUE(SceneManager::instance->GetFadeFlg());
    Tap(DrawScene::instance->shopButton.get());
    EXPECT_EQ(game->CurrentState(), State::DRAW);
}

}  // namespace
