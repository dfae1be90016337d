/*
 * Builds the whole game scene and checks it from the outside, by reading rendered pixels and
 * feeding in finger events. The fixture opens the drawing target, builds the scene, lets it run
 * and keeps the main camera, which turns object positions into the screen points that the tests
 * read and touch. Input takes effect only as frames run, so each finger event is followed by a few
 * frames before the state is checked.
 */
#include "content/GameScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "drawing/DrawScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "framework/GameManager.h"
#include "framework/StateBaseClass.h"
#include "modes/TitleScene.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Compares red, green and blue but not alpha. The default tolerance is about 20 steps out of 255.
bool Close(Color a, Color b, float tol = 0.08f) {
    return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

class GameSceneTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        graphics = &Graphics::Open();
        content::BuildGameScene();
        Frames(30);
        camera = Camera::main();
        ASSERT_NE(camera, nullptr);
    }
    Vector2 ScreenOf(const char* object) {
        GameObject* go = GameObject::Find(object);
        EXPECT_NE(go, nullptr) << object;
        // A missing object has already been reported, so the zero vector only keeps the test from
        // dereferencing null.
        Vector3 s = go ? camera->WorldToScreenPoint(go->transform()->position()) : Vector3();
        return {s.x, s.y};
    }
    Graphics* graphics = nullptr;
    Camera* camera = nullptr;
};

TEST_F(GameSceneTest, OpensOnTheTitleUnderTheCoinDisplay) {
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
    Vector2 coin = ScreenOf("Coin");
    // Read a little off the centre, at a spot expected to show the coin's plain colour.
    EXPECT_TRUE(Close(graphics->ReadPixel(static_cast<int>(coin.x), static_cast<int>(coin.y) + 18), Color::Hex(0xFFC72C)));
    Vector2 play = ScreenOf("PlayButton");
    EXPECT_TRUE(Close(graphics->ReadPixel(static_cast<int>(play.x) - 180, static_cast<int>(play.y)), Color::Hex(0x35C463)));
}

TEST_F(GameSceneTest, ATapOnPlayEntersTheHub) {
    Vector2 play = ScreenOf("PlayButton");
    Input::FingerDown(0, play);
    Frames(3);
    // Holding the finger down must not start the game; the release does.
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
    Input::FingerUp(0, play);
    Frames(2);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::DRAW);
    EXPECT_FALSE(TitleScene::Instance()->rootObj->activeSelf());
    EXPECT_TRUE(DrawScene::Instance()->rootObj->activeSelf());
}

TEST_F(GameSceneTest, ATapThatSlidesOffPlayDoesNothing) {
    Vector2 play = ScreenOf("PlayButton");
    Input::FingerDown(0, play);
    Frames(2);
    // Far enough to leave the button, so the release lands outside it and must not count as a
    // press.
    Input::FingerMove(0, {play.x, play.y + 400});
    Frames(1);
    Input::FingerUp(0, {play.x, play.y + 400});
    Frames(2);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
}

}  // namespace
