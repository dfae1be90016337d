// A play of the balloon mini game reached through its invitation after a win, driven by the same
// script that --input reads (tests/content/minigame_play.input).
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/screens/ResultManager.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/ScriptedInput.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameManager.h"
#include "modes/MiniGameResultManager.h"
#include "modes/MiniGameScene.h"
#include "services/Kestrova.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

class MiniGamePlay : public ScriptedPlay {
protected:
    void SetUp() override {
        ScriptedPlay::SetUp();
        Play("minigame_play.input");
    }
};

TEST_F(MiniGamePlay, AWinAtLevel12UnderTypeBLeadsThroughTheInvitationIntoTheMiniGameAndItsCoins) {
    RunTo(160);
    ASSERT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    // The fight at level 12 has just been won.
    Kestrova::Instance()->SetTestType(Kestrova::TEST_TYPE::TEST_B);
    GameSaveData::SetHighLevel(12, true);
    GameManager::Instance()->SetState(State::RESULT);
    ResultManager::Instance()->Show(true);
    RunTo(292);
    ASSERT_TRUE(MiniGameManager::Instance()->IsShowing()) << "the result screen's no-thanks opens the invitation";
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::RESULT);
    const int coinsBefore = GameSaveData::GetHavePoint();

    RunTo(320);
    ASSERT_EQ(GameManager::Instance()->CurrentState(), State::MINI_GAME);
    MiniGameScene* game = MiniGameScene::Instance();
    ASSERT_EQ(game->CurrentState, MiniGameScene::StateType::PLAY);
    RunTo(440);
    ASSERT_NE(game->drawingObj.get(), nullptr) << "the drawn shape is loaded";

    RunTo(2540);
    ASSERT_EQ(game->CurrentState, MiniGameScene::StateType::RESULT);
    EXPECT_GE(game->timeCount, MiniGameScene::EARLY_END_TIME);
    const int points = game->GetPoint;
    EXPECT_GT(points, 0) << "the shots popped balloons";
    int popped = 0;
    for (int c = 0; c < MiniGameScene::COLOR_NUM; ++c) popped += game->hitBalloonNum[static_cast<size_t>(c)];
    EXPECT_GT(popped, 0);
    EXPECT_TRUE(MiniGameResultManager::Instance()->IsShowing());
    EXPECT_EQ(GameSaveData::GetHavePoint(), coinsBefore + points) << "one coin per point";

    RunTo(2600);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    EXPECT_FALSE(MiniGameResultManager::Instance()->IsShowing());
    EXPECT_EQ(game->CurrentState, MiniGameScene::StateType::NONE);
}

}  // namespace
