/*
 * Runs the title screen and the mini game's drawing timer on a few bare objects instead of the
 * full scene. Each test fills in the fields that its path reads and calls the methods directly, so
 * the mini game gets its stroke callbacks from the test and not from the stroke engine.
 */
#include <gtest/gtest.h>

#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameScene.h"
#include "modes/TitleScene.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class SideModeServicesTest : public WorldTest {};

TEST_F(SideModeServicesTest, TheTitleShowsTheSavedCoins) {
    auto* hud = GameObject::Create("CommonUIManager")->AddComponent<CommonUIManager>();
    hud->pointText = GameObject::Create("PointText")->AddComponent<TextMesh>();
    auto* title = GameObject::Create("TitleScene")->AddComponent<TitleScene>();
    GameSaveData::AddHavePoint(1234, true);
    title->Show();
    EXPECT_EQ(hud->pointText->text(), "1234");
}

TEST_F(SideModeServicesTest, TheMiniGamesDrawingEndsASecondAfterItsLastStrokeAndANewStrokeClearsIt) {
    GameObject* anchor = GameObject::Create("DrawAnchor");
    auto* ink = GameObject::Create("DrawingManager")->AddComponent<DrawingManager>();
    auto* mini = GameObject::Create("MiniGameScene")->AddComponent<MiniGameScene>();
    mini->drawAnchor = anchor->transform();
    mini->drawingManager = ink;
    // Clearing works on what hangs under the draw anchor, so the stroke has to be its child.
    GameObject* stroke = GameObject::Create("Drawing0", anchor->transform());
    stroke->set_tag("Drawing");
    Frames(1);

    mini->CallbackEndDrawing(stroke);
    Frames(30);
    mini->CallbackStartDrawing();  // a further stroke within the second: the drawing goes on
    mini->CallbackEndDrawing(stroke);
    // 75 frames have now passed since the first stroke ended but only 45 since the second, so the
    // wait restarted. The next 20 bring it to 65, past one second.
    Frames(45);
    EXPECT_FALSE(mini->IsDrawingEnded());
    Frames(20);
    EXPECT_TRUE(mini->IsDrawingEnded());

    // A length other than zero, so that the reset below can be seen.
    ink->lineLength = 1200;
    mini->CallbackStartDrawing();  // the ended drawing makes way
    // Destroyed strokes leave the anchor only once a frame has run.
    Frames(1);
    EXPECT_TRUE(anchor->transform()->children().empty());
    EXPECT_FALSE(mini->IsDrawingEnded());
    EXPECT_EQ(ink->lenghLimit, MiniGameScene::INK_LIMIT);
    EXPECT_EQ(ink->lineLength, 0.0f);
}

}  // namespace
