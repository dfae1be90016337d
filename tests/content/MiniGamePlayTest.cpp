// A play of the balloon mini game reached through its invitation after a won fight, driven by the
// script that --input reads (tests/content/minigame_play.input, with --developer --ab B --seed 1):
// the developer's level entry to 12, the fight won by attacking, the result's "No thanks", the
// invitation's PLAY, a shape drawn on the pad, shots until the time is up, the points paid as
// coins, and back to the hub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameScene.h"
#include "tests/content/PlayStory.h"
#include "tests/content/ScriptedPlay.h"

namespace {

class MiniGamePlay : public ScriptedPlay {
protected:
    MiniGamePlay() {
        options.seed = 1;  // the program's --seed 1
        developer = true;  // --developer
        abType = 'B';      // --ab B
    }
};

TEST_F(MiniGamePlay, AWinAtTwelveUnderTypeBLeadsThroughTheInvitationIntoTheMiniGameAndItsCoins) {
    Play("minigame_play.input");
    PlayStory story;
    int coinsBefore = -1, points = -1, coinsAtResult = -1;
    bool shapeLoaded = false;
    float endTime = 0;
    std::string last;
    while (engine::Engine::Get().frameCount() < 4600) {
        Frames(1);
        story.Note();
        const std::string screen = PlayStory::Screen();
        MiniGameScene* game = MiniGameScene::Find();
        if (screen == "mini game" && last != screen) coinsBefore = GameSaveData::GetHavePoint();
        if (game && game->drawingObj) shapeLoaded = true;
        if (screen == "mini-game result" && last != screen) {
            points = game ? game->GetPoint : -1;
            endTime = game ? game->timeCount : 0;
            coinsAtResult = GameSaveData::GetHavePoint();
        }
        last = screen;
    }
    const std::vector<std::string> expected{"L1 title",   "L1 hub",      "L12 hub",  "L12 fight", "L13 result Win",
                                            "L13 invitation", "L13 mini game", "L13 mini-game result", "L13 hub"};
    ASSERT_EQ(story.lines, expected) << "the play's story:\n" << story.Text();
    EXPECT_TRUE(shapeLoaded) << "the drawn shape is loaded in the cannon";
    EXPECT_GE(endTime, MiniGameScene::EARLY_END_TIME) << "the game ran its time";
    EXPECT_GT(points, 0) << "the shots popped balloons";
    EXPECT_EQ(coinsAtResult, coinsBefore + points) << "one coin per point";
    EXPECT_EQ(GameSaveData::GetHavePoint(), coinsAtResult) << "no thanks pays nothing more";
    EXPECT_EQ(MiniGameScene::Find()->CurrentState, MiniGameScene::StateType::NONE);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::DRAW);
}

}  // namespace
