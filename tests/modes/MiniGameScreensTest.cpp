// The invitation to the mini game and its result screen, in the game scene as the program
// builds it.
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/render/Camera.h"

#include <string>

#include "content/GameScene.h"
#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "battle/screens/Roulette.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "modes/MiniGameBalloon.h"
#include "modes/MiniGameManager.h"
#include "modes/MiniGameResultManager.h"
#include "modes/MiniGameScene.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

using namespace engine;
using State = GameManager::StateType;
using TestType = Kestrova::TEST_TYPE;

namespace {

// Runs the screens inside the complete game scene, with videos that end when the test says so. A
// test starts in the DRAW state and moves on through GameManager, as the panels themselves do.
class MiniGameScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Log::SetEnabled(false);
        Random::InitState(3);
        // The pause level is static and may be left set by an earlier test, which could hold up
        // the scene.
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        AdMediation::SetMode(AdMediation::Mode::Ready);
        AdMediation::SetManualFinish(true);
        content::BuildGameScene();
        Frames(40);
        GameManager::Instance()->SetState(State::DRAW);
        Frames(2);
    }
    void TearDown() override {
        // The video settings and the log switch are global, so they are put back for other suites.
        // The log comes back last, after the engine has been reset.
        AdMediation::SetManualFinish(false);
        AdMediation::SetMode(AdMediation::Mode::Ready);
        Engine::Reset();
        Log::SetEnabled(true);
    }
    static State Current() { return GameManager::Instance()->CurrentState(); }
    // A game played to its result with the given balloons popped per colour.
    MiniGameResultManager* PlayToResult(std::array<int, 4> popped) {
        GameManager::Instance()->SetState(State::MINI_GAME);
        MiniGameScene* game = MiniGameScene::Instance();
        // The array is a copy and serves as a countdown: each balloon is hit while its colour
        // still has pops left. The scene must hold at least that many balloons of a colour, or
        // fewer pops are made without notice.
        for (auto& b : game->balloonList)
            if (popped[static_cast<size_t>(b->ColorType)] > 0) {
                --popped[static_cast<size_t>(b->ColorType)];
                b->Hit();
            }
        // Ends the game directly instead of waiting for its time to run out.
        game->ToResult();
        return MiniGameResultManager::Instance();
    }
};

TEST_F(MiniGameScreensTest, TheInvitationFollowsWinsAtLevelsEndingIn2FromLevel12UnderTypeB) {
    struct Case {
        TestType type;
        int raisedLevel;
        bool due;
    };
    // The argument is the level after the win, one above the level played: 13 stands for a win at
    // level 12 and 103 for one at 102. 3 fails because level 2 is below 12, and 12 and 14 because
    // levels 11 and 13 do not end in 2.
    for (const Case& c : {Case{TestType::TEST_B, 13, true}, Case{TestType::TEST_B, 23, true}, Case{TestType::TEST_B, 103, true},
                          Case{TestType::TEST_B, 3, false}, Case{TestType::TEST_B, 12, false}, Case{TestType::TEST_B, 14, false},
                          Case{TestType::TEST_A, 13, false}, Case{TestType::TEST_C, 13, false}}) {
        Kestrova::Instance()->SetTestType(c.type);
        EXPECT_EQ(MiniGameManager::IsDueAfterWin(c.raisedLevel), c.due)
            << "type " << static_cast<int>(c.type) << ", level raised to " << c.raisedLevel;
    }
}

TEST_F(MiniGameScreensTest, TheInvitationLeadsOnlyIntoTheMiniGame) {
    MiniGameManager* invite = MiniGameManager::Instance();
    ASSERT_FALSE(invite->IsShowing());
    GameManager::Instance()->SetState(State::RESULT);
    invite->Show();
    EXPECT_TRUE(invite->IsShowing());
    EXPECT_FALSE(invite->noThanksButton->activeSelf());
    EXPECT_EQ(Current(), State::RESULT) << "the state stays under the panel";

    // No video: the video button does nothing; a failed video leaves the panel open.
    AdMediation::SetMode(AdMediation::Mode::None);
    invite->ClickRewardButton();
    EXPECT_TRUE(AdMediation::ShowRequests().empty());
    AdMediation::SetMode(AdMediation::Mode::Ready);
    invite->ClickRewardButton();
    ASSERT_EQ(AdMediation::ShowRequests().size(), 1u);
    // Closing the video without its reward must not start the game, and the panel stays usable:
    // the next press asks for a video again.
    AdMediation::CloseVideo();
    Frames(60);
    EXPECT_TRUE(invite->IsShowing());
    EXPECT_EQ(Current(), State::RESULT);

    invite->ClickRewardButton();
    // The earned reward closes the panel and enters the mini game, which is already in PLAY.
    AdMediation::FinishVideo(true);
    Frames(3);
    EXPECT_FALSE(invite->IsShowing());
    EXPECT_EQ(Current(), State::MINI_GAME);
    EXPECT_EQ(MiniGameScene::Instance()->CurrentState, MiniGameScene::StateType::PLAY);

    // Back to the result to try the other way in: the play button leads to the game at once, with
    // no video between.
    GameManager::Instance()->SetState(State::RESULT);
    invite->Show();
    invite->ClickPlayButton();
    EXPECT_FALSE(invite->IsShowing());
    EXPECT_EQ(Current(), State::MINI_GAME);
}

TEST_F(MiniGameScreensTest, TheResultShowsTheCountsAndPaysThePointsOnce) {
    // Coins already held before the game, so the balance can be told apart from the points of the
    // game.
    GameSaveData::AddHavePoint(100, true);
    MiniGameResultManager* result = PlayToResult({15, 6, 0, 0});
    ASSERT_TRUE(result->IsShowing());
    EXPECT_EQ(result->hitBalloonNumText[0]->text(), "x15");
    EXPECT_EQ(result->hitBalloonNumText[1]->text(), "x6");
    EXPECT_EQ(result->hitBalloonNumText[2]->text(), "x0");
    EXPECT_EQ(result->hitBalloonNumText[3]->text(), "x0");
    EXPECT_EQ(result->getPoint->text(), "+270");
    // The points are paid as soon as the result opens: 100 + 270 = 370. The balance from before
    // the payment stays readable as the previous one.
    EXPECT_EQ(GameSaveData::GetHavePoint(), 370);
    EXPECT_EQ(GameSaveData::GetPrevHavePoint(), 100);
    // While the video is on offer the next button is hidden, so the player first sees the offer
    // and the no-thanks button follows later.
    EXPECT_FALSE(result->nextButton->activeSelf());
    EXPECT_TRUE(result->doubleCoinsButton->activeSelf());
    EXPECT_FALSE(result->noThanksButton->activeSelf());
    Frames(125);
    EXPECT_TRUE(result->noThanksButton->activeSelf()) << "the way on without the video after 2 s";

    // The time runs on under the result, and a second end is no second payment.
    MiniGameScene::Instance()->ToResult();
    // Leaves time for a wrongly repeated payment to show up in the balance.
    Frames(5);
    EXPECT_EQ(GameSaveData::GetHavePoint(), 370);

    result->ClickNextButton();
    EXPECT_FALSE(result->IsShowing());
    EXPECT_EQ(Current(), State::DRAW);
    // Leaving the result also puts the mini game back to NONE, so it does not run on under the
    // hub.
    EXPECT_EQ(MiniGameScene::Instance()->CurrentState, MiniGameScene::StateType::NONE);
}

// 270 points with the arrow stopped on x3: 270 at once, 540 more with the video, 810 shown.
TEST_F(MiniGameScreensTest, AWatchedVideoPaysTheDifferenceToTheMultipliedPoints) {
    MiniGameResultManager* result = PlayToResult({15, 6, 0, 0});
    // Read after the result has opened, so the 270 points are already in it.
    const int before = GameSaveData::GetHavePoint();
    Frames(60);
    // The arrow is still moving, so the label is compared with the multiplier under it at this
    // moment and not with a fixed number.
    EXPECT_EQ(result->rewardText_0->text(), std::to_string(270 * result->roulette->CheckResult()));
    result->ClickDoubleCoinsButton();
    // Turned by hand after the press to get a known multiplier. The check two frames later shows
    // that the roulette no longer moves it.
    result->roulette->arrow->set_localEulerAngles({0, 0, 90});
    Frames(2);
    ASSERT_EQ(result->roulette->CheckResult(), 3) << "the arrow stays where it was stopped";
    Frames(65);
    ASSERT_EQ(AdMediation::ShowRequests().size(), 1u);
    AdMediation::FinishVideo(true);
    Frames(3);
    // The points were paid once already, so the video adds 810 - 270 = 540. Paying the full 810
    // here would count the first 270 twice.
    EXPECT_EQ(GameSaveData::GetHavePoint(), before + 540);
    EXPECT_EQ(result->getPoint->text(), "+810");
    EXPECT_TRUE(result->nextButton->activeSelf());
    EXPECT_FALSE(result->doubleCoinsButton->activeSelf());
    EXPECT_FALSE(result->roulette->gameObject()->activeSelf());
    Frames(120);
    EXPECT_FALSE(result->noThanksButton->activeSelf()) << "pressed within 2 s: never shown";
}

TEST_F(MiniGameScreensTest, AZeroPointGamePaysNothing) {
    GameSaveData::AddHavePoint(40, true);
    // The result screen still opens when no balloon was hit, and the balance keeps its 40 coins.
    MiniGameResultManager* result = PlayToResult({0, 0, 0, 0});
    EXPECT_EQ(result->getPoint->text(), "+0");
    EXPECT_EQ(GameSaveData::GetHavePoint(), 40);
}

TEST_F(MiniGameScreensTest, TheVideoIsAskedOnceAndAFailedOneStillLeavesAWayOn) {
    MiniGameResultManager* result = PlayToResult({2, 0, 0, 0});
    const int paid = GameSaveData::GetHavePoint();
    Frames(60);  // 1 s: before the no-thanks button
    result->ClickDoubleCoinsButton();
    // The second press falls into the second before the request goes out and must not queue
    // another video.
    result->ClickDoubleCoinsButton();
    Frames(65);  // the request goes 1 s after the press
    EXPECT_EQ(AdMediation::ShowRequests().size(), 1u);
    AdMediation::CloseVideo();
    Frames(60);
    EXPECT_EQ(GameSaveData::GetHavePoint(), paid) << "nothing more without the reward";
    // Without stopping the timer, the no-thanks button would appear next to the next button.
    EXPECT_FALSE(result->noThanksButton->activeSelf()) << "the press stopped its timer";
    EXPECT_TRUE(result->nextButton->activeSelf());
    result->ClickDoubleCoinsButton();
    Frames(65);
    EXPECT_EQ(AdMediation::ShowRequests().size(), 1u) << "the button is spent";

    // No video ready at all: the cover shows and a press does nothing.
    AdMediation::SetMode(AdMediation::Mode::None);
    // A second game in the same scene: the result screen must be set up anew, including whether a
    // video is ready.
    result = PlayToResult({1, 0, 0, 0});
    Frames(2);
    EXPECT_TRUE(result->doubleCoinsFade->activeSelf());
}

// A finger, not a call: the next button must be the one under it once the video has failed.
TEST_F(MiniGameScreensTest, AfterAFailedVideoATapOnTheNextButtonLeadsToTheHub) {
    MiniGameResultManager* result = PlayToResult({2, 0, 0, 0});
    Frames(60);
    result->ClickDoubleCoinsButton();
    Frames(65);
    AdMediation::CloseVideo();
    Frames(60);
    // Checks the whole parent chain, because a button under an inactive parent could not be
    // tapped.
    ASSERT_TRUE(result->nextButton->activeInHierarchy());
    // Fingers are given in screen pixels, so the button's world position goes through the main
    // camera. A control lying over the button would take the tap instead, which direct calls to
    // the click methods cannot show.
    const Vector3 at = Camera::main()->WorldToScreenPoint(result->nextButton->transform()->position());
    Input::FingerDown(0, {at.x, at.y});
    // The press is held for two frames, so it is seen as a touch before the release arrives.
    Frames(2);
    Input::FingerUp(0, {at.x, at.y});
    Frames(30);
    EXPECT_FALSE(result->IsShowing());
    EXPECT_EQ(Current(), State::DRAW);
}

}  // namespace
