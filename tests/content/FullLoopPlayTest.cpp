// The whole loop as a player runs it, driven by the script that --input reads
// (tests/content/full_loop.input, with seed 3): title, a drawn sword, a fight won by attacking,
// the result screen with the multiplier taken through the video, the hub with the coins and the
// level raised; then a fight lost and back to the hub with nothing changed.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "battle/MainScene.h"
#include "battle/screens/ResultManager.h"
#include "battle/screens/Roulette.h"
#include "content/GameContent.h"
#include "content/GameScene.h"
#include "drawing/DrawingManager.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptedInput.h"
#include "engine/render/Sprite.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "tests/content/ScriptedPlay.h"

using State = GameManager::StateType;

namespace {

class FullLoopPlay : public ScriptedPlay {
protected:
    FullLoopPlay() { options.seed = 3; }  // the program's --seed 3
    void SetUp() override {
        ScriptedPlay::SetUp();
        Play("full_loop.input");
    }
    static State Now() { return GameManager::Instance()->CurrentState(); }
    static int Coins() { return GameSaveData::GetHavePoint(); }
    static int Level() { return engine::PlayerPrefs::GetInt(GameSaveData::PREF_HIGH_LEVEL, 1); }
};

TEST_F(FullLoopPlay, TitleHubFightWinResultMultiplierHubThenALossBackToTheHub) {
    RunTo(270);
    ASSERT_EQ(Now(), State::START) << "PLAY, a sword and FIGHT";
    RunTo(480);
    ASSERT_EQ(Now(), State::BATTLE);
    RunTo(1715);
    ASSERT_EQ(Now(), State::RESULT) << "the attacks win the fight";
    ASSERT_TRUE(MainScene::Instance()->isWin);

    RunTo(1900);
    ResultManager* result = ResultManager::Instance();
    ASSERT_TRUE(result->IsShown());
    EXPECT_EQ(result->resultSprite->CurrentSpriteName(), "Win");
    const int paid = result->getPointNum;
    EXPECT_GT(paid, 0);
    EXPECT_EQ(Coins(), paid);
    EXPECT_EQ(Level(), 2);

    RunTo(1955);  // the video button pressed: the arrow stops on its multiplier
    ASSERT_TRUE(result->clickDoubleCoinsButtonFlg);
    const int m = result->roulette->CheckResult();
    RunTo(2240);
    EXPECT_TRUE(result->nextButton->activeInHierarchy()) << "the video paid";
    EXPECT_EQ(Coins(), paid * m);

    RunTo(2260);
    ASSERT_EQ(Now(), State::DRAW) << "NEXT leads to the hub";
    EXPECT_FALSE(result->IsShown());
    EXPECT_EQ(Coins(), paid * m);
    EXPECT_EQ(Level(), 2);

    RunTo(2670);
    ASSERT_EQ(Now(), State::BATTLE) << "the second fight";
    RunTo(6930);
    ASSERT_EQ(Now(), State::RESULT) << "the idle player is knocked off";
    ASSERT_FALSE(MainScene::Instance()->isWin);
    RunTo(7150);
    ASSERT_TRUE(result->IsShown());
    EXPECT_EQ(result->resultSprite->CurrentSpriteName(), "Lose");
    EXPECT_TRUE(result->retryButton->activeInHierarchy());
    EXPECT_FALSE(result->doubleCoinsButton->activeInHierarchy());
    RunTo(7170);
    EXPECT_EQ(Now(), State::DRAW) << "RETRY leads to the hub";
    EXPECT_EQ(Coins(), paid * m);
    EXPECT_EQ(Level(), 2);
}

}  // namespace
