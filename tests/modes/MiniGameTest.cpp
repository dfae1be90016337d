// The balloon mini game in the game scene as the program builds it: its timer, its scoring, the
// shape that becomes the cannon's ammunition, and the shots.
#include <gtest/gtest.h>

#include <string>

#include "content/GameScene.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/StateBaseClass.h"
#include "modes/MiniGameBalloon.h"
#include "modes/MiniGameBullet.h"
#include "modes/MiniGameResultManager.h"
#include "modes/MiniGameScene.h"
#include "tests/WorldTest.h"

using namespace engine;
using State = GameManager::StateType;
using Balloon = MiniGameScene::BalloonColor;

namespace {

// Fixture for the mini game in the full scene. A test has to call Open before it uses `game`,
// RunTo, Stroke, Shots or PopAll: the pointer is null until then and the helpers go straight
// through it.
class MiniGameTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Log::SetEnabled(false);
        // A fixed seed makes the random draws repeat from run to run, so a failure can be
        // reproduced.
        Random::InitState(7);
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        // This counter is static and outlives a scene, so each test puts it back to the same
        // start.
        DrawingManager::cloneNumber = 0;
    }
    void TearDown() override {
        // One test switches the developer flag on. Clearing it here keeps that from reaching the
        // tests that follow.
        DebugManager::SetDeveloperBuild(false);
        Engine::Reset();
        Log::SetEnabled(true);
    }
    // The scene, then the mini game entered as the invitation enters it.
    void Open() {
        // The scene comes first because both Instance() calls below read objects that it builds.
        content::BuildGameScene();
        Frames(40);
        GameManager::Instance()->SetState(State::DRAW);
        Frames(2);
        GameManager::Instance()->SetState(State::MINI_GAME);
        game = MiniGameScene::Instance();
        // gtest's ASSERT macros need a function that returns void, so Open leaves its result in
        // `game` instead of returning it.
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->CurrentState, MiniGameScene::StateType::PLAY);
    }
    // Steps until the game's clock reaches `seconds` (or the game ends).
    void RunTo(float seconds) {
        // The cap bounds the loop if the clock stands still. At 60 frames a second, 4000 frames
        // are about 66 s, well past the longest game of 35 s.
        for (int i = 0; i < 4000 && game->CurrentState == MiniGameScene::StateType::PLAY && game->timeCount < seconds; ++i)
            Frames(1);
    }
    static Vector2 Screen(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    static void Tap(Vector3 world) {
        // Press and release get a frame each, so the game meets them as two separate steps.
        Input::FingerDown(0, Screen(world));
        Frames(1);
        Input::FingerUp(0, Screen(world));
        Frames(1);
    }
    // A stroke across the pad from `from` to `to` (offsets from the pad's centre), one move a frame.
    void Stroke(Vector2 from, Vector2 to, int steps = 12) {
        // The pad's centre is read once, so the whole stroke is measured from one origin.
        const Vector3 c = game->drawAreaObj->transform()->position();
        Input::FingerDown(0, Screen({c.x + from.x, c.y + from.y, 0}));
        Frames(1);
        for (int i = 1; i <= steps; ++i) {
            // The casts keep the fraction from being an integer division, which would be 0 for
            // every step but the last. From -200 to 200 in 12 steps, the first move is at about
            // -166.7 and the twelfth lands exactly on `to`.
            const Vector2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps));
            Input::FingerMove(0, Screen({c.x + p.x, c.y + p.y, 0}));
            Frames(1);
        }
        Input::FingerUp(0, Screen({c.x + to.x, c.y + to.y, 0}));
        Frames(1);
    }
    // Counts the direct children tagged as drawings. An object marked for destruction can still
    // hang under its parent, so it is left out.
    int Strokes(const GameObject* go) const {
        int n = 0;
        for (Transform* t : go->transform()->children())
            if (!t->gameObject()->IsDestroyPending() && t->gameObject()->CompareTag("Drawing")) ++n;
        return n;
    }
    // Counts bullets by their component, so anything else under the anchor does not matter.
    int Shots() const {
        int n = 0;
        for (Transform* t : game->shotAnchor->children())
            if (!t->gameObject()->IsDestroyPending() && t->gameObject()->GetComponent<MiniGameBullet>()) ++n;
        return n;
    }
    // Hits popped balloons again as well, which is harmless because a balloon scores on its first
    // hit only.
    void PopAll() {
        for (auto& b : game->balloonList) b->Hit();
    }
    MiniGameScene* game = nullptr;
};

TEST_F(MiniGameTest, FortyBalloonsOfTheTableWithTheYellowsFarBelow) {
    Open();
    ASSERT_EQ(game->balloonList.size(), 40u);
    int count[MiniGameScene::COLOR_NUM] = {};
    std::vector<float> yellowY;
    for (auto& b : game->balloonList) {
        ++count[static_cast<int>(b->ColorType)];
        // The colour's enum value is the index into the scale table and the count table, so the
        // enum and both tables must keep the same order.
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, MiniGameBalloon::SCALE[static_cast<int>(b->ColorType)]);
        if (b->ColorType == Balloon::YELLOW) yellowY.push_back(b->transform()->localPosition().y);
    }
    for (int c = 0; c < MiniGameScene::COLOR_NUM; ++c) EXPECT_EQ(count[c], MiniGameScene::balloonNum[static_cast<size_t>(c)]);
    const float bottom = game->createBalloonLeftBottomAnchor->localPosition().y;
    ASSERT_EQ(yellowY.size(), 2u);
    // Read at the first frame, after one frame's rise of 1.5 units a second.
    EXPECT_NEAR(yellowY[0], bottom - 6, 0.05f);
    // The list order matters here: the first yellow is the nearer one, 6 below the anchor, and the
    // second is 24 below. At 1.5 units a second a frame's rise is 0.025, so the tolerance covers
    // two frames.
    EXPECT_NEAR(yellowY[1], bottom - 24, 0.05f);
}

// When the game ends: at 35 s, or from 32 s on once no balloon is left below the top line.
TEST_F(MiniGameTest, TheGameEndsAt32OnlyOnceNothingIsLeftToHitElseAt35) {
    struct Case {
        const char* name;
        bool popAllAt20;
        bool holdOneBelow;
        float endsAt;
    };
    for (const Case& c : {Case{"untouched, everything risen", false, false, 32.0f},
                          Case{"all popped at 20 s", true, false, 32.0f},
                          Case{"one balloon held below the top line", false, true, 35.0f}}) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh world through the fixture's own SetUp and TearDown. As gtest also
        // calls them around the test body, both have to bear being run twice in a row.
        SetUp();
        Open();
        // With no speed this balloon stays below the top line for the whole game, so the early end
        // at 32 s does not apply.
        if (c.holdOneBelow) game->balloonList[0]->speed = 0;
        if (c.popAllAt20) {
            RunTo(20.0f);
            PopAll();
            EXPECT_EQ(game->GetPoint, 1250);
            Frames(2);
            EXPECT_EQ(game->CurrentState, MiniGameScene::StateType::PLAY) << "popping everything does not end it early";
        }
        // The target lies beyond both possible ends, so this loop stops on the change of state and
        // not on the clock.
        RunTo(40.0f);
        EXPECT_EQ(game->CurrentState, MiniGameScene::StateType::RESULT);
        EXPECT_GE(game->timeCount, c.endsAt);
        // The clock moves in whole frames and can step past the limit. One and a half frames are
        // 0.025 s, so an end at 32 s has to fall between 32.0 and 32.025.
        EXPECT_LT(game->timeCount, c.endsAt + 1.5f / 60);
        EXPECT_TRUE(MiniGameResultManager::Instance()->IsShowing());
        TearDown();
    }
}

TEST_F(MiniGameTest, ThePointsAndCountsOfEachColour) {
    Open();
    for (auto& b : game->balloonList)
        if (b->ColorType == Balloon::RED) {
            b->Hit();
            b->Hit();  // a second touch scores nothing
            break;
        }
    EXPECT_EQ(game->GetPoint, 50);
    EXPECT_EQ(game->hitBalloonNum[static_cast<size_t>(Balloon::RED)], 1);
    ASSERT_EQ(game->getPointTextList.size(), 1u);
    EXPECT_EQ(game->getPointTextList[0]->text(), "+50");
    Frames(40);
    EXPECT_TRUE(game->getPointTextList.empty()) << "the point text goes after half a second";

    // The red balloon popped above is hit once more here. The total is still 1250, not 1300,
    // because its 50 points were already counted.
    PopAll();
    EXPECT_EQ(game->GetPoint, 1250);
    EXPECT_EQ(game->hitBalloonNum, (std::array<int, 4>{15, 15, 8, 2}));
}

TEST_F(MiniGameTest, TheTimerShowsTheSecondsLeft) {
    // The seconds left are rounded up and stop at zero: 0.01 leaves 34.99 and shows 35, 34.5
    // leaves 0.5 and shows 1, and 40 would be -5 but shows 0.
    for (auto [t, shown] : {std::pair{0.0f, 35}, {0.01f, 35}, {1.0f, 34}, {34.5f, 1}, {35.0f, 0}, {40.0f, 0}})
        EXPECT_EQ(MiniGameScene::SecondsLeft(t), shown) << t;
    Open();
    RunTo(10.0f);
    // RunTo can overshoot by part of a frame, so the expected text comes from the real clock and
    // not from 10.
    EXPECT_EQ(game->timeText->text(), std::to_string(MiniGameScene::SecondsLeft(game->timeCount)));
}

TEST_F(MiniGameTest, StrokesLessThanASecondApartMakeOneShapeAndALaterStrokeStartsANewOne) {
    Open();
    Frames(200);  // past the banner
    EXPECT_EQ(game->drawingObj.get(), nullptr);
    // A stroke takes 14 frames: the press, twelve moves and the release. With 30 idle frames after
    // it, the second stroke begins inside the one-second window and joins the same shape.
    Stroke({-200, -60}, {200, -60});
    Frames(30);  // half a second
    Stroke({-200, 60}, {200, 60});
    ASSERT_NE(game->drawingObj.get(), nullptr);
    EXPECT_FALSE(game->drawingObj->activeSelf()) << "the loaded shape is a template";
    EXPECT_EQ(Strokes(game->drawingObj.get()), 2);
    EXPECT_EQ(game->drawingObj->transform()->lossyScale().x, game->drawAnchor->lossyScale().x * 0.5f);
    EXPECT_TRUE(game->guideTouchFlg) << "the tap guide shows once a shape is loaded";

    Frames(61);  // the shape is finished after a quiet second
    EXPECT_TRUE(game->IsDrawingEnded());
    Stroke({-100, 0}, {100, 0});
    // The pad and the loaded shape are counted separately. One stroke on the pad shows that it was
    // cleared, and one in the shape shows that it was made anew and not added to.
    EXPECT_EQ(Strokes(game->drawAnchor->gameObject()), 1) << "the new stroke cleared the pad first";
    EXPECT_EQ(Strokes(game->drawingObj.get()), 1);
}

TEST_F(MiniGameTest, ATapOnTheSkyFiresOnlyWithAShapeLoaded) {
    Open();
    Frames(200);
    const Vector3 sky{0, 400, 0};
    Tap(sky);
    EXPECT_EQ(Shots(), 0);
    EXPECT_FALSE(game->crossHair->activeSelf()) << "no shape, not even the crosshair";

    Stroke({-150, 0}, {150, 0});
    Tap(sky);
    EXPECT_EQ(Shots(), 1);
    EXPECT_TRUE(game->crossHair->activeSelf());
    EXPECT_TRUE(game->shotFlg);
    // 70 frames are about 1.17 s, just past the crosshair's time. The 60 after them bring the
    // total to about 2.17 s, just past the shot's.
    Frames(70);
    EXPECT_FALSE(game->crossHair->activeSelf()) << "the crosshair hides 1.1 s after the shot";
    Frames(60);
    EXPECT_EQ(Shots(), 0) << "a shot is gone 2 s after it was fired";
}

TEST_F(MiniGameTest, OneShotPopsEveryBalloonOnItsWay) {
    Open();
    Frames(200);
    Stroke({-150, 0}, {150, 0});
    // Three balloons straight above the muzzle, held still; the rest out of the way.
    const Vector3 muzzle = game->shotAnchor->position();
    int placed = 0;
    for (auto& b : game->balloonList) {
        b->speed = 0;
        // Without this a balloon could still swing sideways out of the line of fire.
        b->amplitudeX = 0;
        const bool inLine = placed < 3 && b->ColorType == Balloon::BLUE;
        // `placed` goes up only for a balloon in line, which puts the three at 250, 500 and 750
        // above the muzzle. From the fourth blue on, balloons go to -3000 with the other colours.
        const float y = inLine ? muzzle.y + 250 + 250 * static_cast<float>(placed++) : -3000;
        b->transform()->set_position({muzzle.x, y, b->transform()->position().z});
    }
    Tap({muzzle.x, muzzle.y + 700, 0});
    ASSERT_EQ(Shots(), 1);
    Frames(60);
    EXPECT_EQ(game->hitBalloonNum[static_cast<size_t>(Balloon::BLUE)], 3);
    // Three blue balloons at 10 points each.
    EXPECT_EQ(game->GetPoint, 30);
}

TEST_F(MiniGameTest, ASecondGameStartsAfresh) {
    Open();
    Frames(200);
    // The first game is left with a loaded shape, a fired shot and a full score, so each check on
    // the second game has something that must have been reset.
    Stroke({-150, 0}, {150, 0});
    Tap({0, 400, 0});
    PopAll();
    GameManager::Instance()->SetState(State::DRAW);
    Frames(2);
    EXPECT_EQ(game->CurrentState, MiniGameScene::StateType::NONE);
    EXPECT_TRUE(game->balloonList.empty());
    GameManager::Instance()->SetState(State::MINI_GAME);
    Frames(1);
    EXPECT_EQ(game->balloonList.size(), 40u);
    EXPECT_EQ(game->GetPoint, 0);
    EXPECT_EQ(game->hitBalloonNum, (std::array<int, 4>{}));
    EXPECT_EQ(game->drawingObj.get(), nullptr);
    EXPECT_FALSE(game->guideTouchFlg);
    EXPECT_EQ(Shots(), 0);
}

// R (back to the hub) and Space (straight to the result) are developer keys only.
TEST_F(MiniGameTest, DeveloperKeysActOnlyInDeveloperRuns) {
    for (bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "developer" : "player");
        SetUp();
        // Set after SetUp and before Open, so the scene is built and run with the flag already in
        // place.
        DebugManager::SetDeveloperBuild(developer);
        Open();
        Input::Key(KeyCode::Space, true);
        Frames(1);
        Input::Key(KeyCode::Space, false);
        Frames(1);
        EXPECT_EQ(game->CurrentState, developer ? MiniGameScene::StateType::RESULT : MiniGameScene::StateType::PLAY);
        // In the developer pass R is pressed while the result is showing, and in the player pass
        // during play. The last check therefore also covers leaving from the result screen.
        Input::Key(KeyCode::R, true);
        Frames(1);
        Input::Key(KeyCode::R, false);
        Frames(1);
        EXPECT_EQ(GameManager::Instance()->CurrentState(), developer ? State::DRAW : State::MINI_GAME);
        EXPECT_FALSE(MiniGameResultManager::Instance()->IsShowing()) << "no result left over the hub";
        TearDown();
    }
}

}  // namespace
