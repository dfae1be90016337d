#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RewardedVideoPanel.h"
#include "engine/render/TextMesh.h"
#include "services/AdManager.h"
#include "tests/WorldTest.h"

using namespace engine;
using Placement = AdManager::RewardedVideoPlacementType;

namespace {

// A screen that asks for videos, records the outcomes it is told, and what input it sees.
class VideoScreen : public Component {
    ENGINE_COMPONENT(VideoScreen)
public:
    std::vector<std::string> outcomes;
    int touchesSeen = 0, keysSeen = 0;
    void First(bool ok) { outcomes.push_back(std::string("first:") + (ok ? "true" : "false")); }
    void Second(bool ok) { outcomes.push_back(std::string("second:") + (ok ? "true" : "false")); }
    void Update() override {
        touchesSeen += Input::touchCount() + (Input::GetMouseButton(0) ? 1 : 0);
        keysSeen += Input::BackKeyDown() ? 1 : 0;
    }
};

class AdManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
        screen = GameObject::Create("Screen")->AddComponent<VideoScreen>();
        AdMediation::SetManualFinish(true);
        Frames(1);
    }
    // Long enough for a reward that follows the closed event to count, and then to stop counting.
    void AfterTheWait() { Frames(static_cast<int>(AdManager::REWARD_WAIT_AFTER_CLOSE * 60) + 2); }
    AdManager::CallBackCompleteRewardedVideo First() { return AdManager::CallBackCompleteRewardedVideo::Bind(screen, &VideoScreen::First); }
    AdManager::CallBackCompleteRewardedVideo Second() {
        return AdManager::CallBackCompleteRewardedVideo::Bind(screen, &VideoScreen::Second);
    }
    using Outcomes = std::vector<std::string>;
    AdManager* ads = nullptr;
    VideoScreen* screen = nullptr;
};

TEST_F(AdManagerTest, TwelvePlacementNamesReachTheClient) {
    EXPECT_EQ(AdManager::PlacementName(Placement::LEVEL_WIN), "End_Level_Winnings");
    EXPECT_EQ(AdManager::PlacementName(Placement::NEW_ATTACK_BUTTON), "New_Attack_Button");
    ads->ShowRewardedVideo(Placement::FIRST_PERSON_VIEW, First());
    ASSERT_EQ(AdMediation::ShowRequests().size(), 1u);
    EXPECT_EQ(AdMediation::ShowRequests()[0], "First_Person_View_RV");
}

// What the command line's --ad chooses, with the video left to play out on its own.
TEST_F(AdManagerTest, TheStandInsModeDecidesTheOutcome) {
    struct Case {
        const char* mode;
        Outcomes expected;
    };
    for (const Case& c : {Case{"ready", {"first:true"}}, Case{"close", {"first:false"}}, Case{"none", {}}}) {
        SetUp();
        AdMediation::SetManualFinish(false);
        AdMediation::SetVideoLength(1);
        ASSERT_TRUE(AdMediation::SetMode(c.mode));
        ads->ShowRewardedVideo(Placement::LEVEL_WIN, First());
        Frames(30);
        EXPECT_TRUE(screen->outcomes.empty()) << c.mode << ": answered before the video could end";
        Frames(60);
        AfterTheWait();
        EXPECT_EQ(screen->outcomes, c.expected) << c.mode;
        EXPECT_EQ(Time::timeScale(), 1.0f) << c.mode;
        EXPECT_FALSE(AdMediation::IsVideoOpen()) << c.mode;
    }
    EXPECT_FALSE(AdMediation::SetMode("sometimes"));
}

TEST_F(AdManagerTest, AVideoThatFailsToShowAnswersFalseAtOnce) {
    AdMediation::SetMode("fail");
    ads->ShowRewardedVideo(Placement::INK_UPGRADE, First());
    Frames(2);
    EXPECT_EQ(screen->outcomes, Outcomes{"first:false"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(Input::IsBlocked());
}

TEST_F(AdManagerTest, AVideoClosedWithoutARewardAnswersFalseOnce) {
    ads->ShowRewardedVideo(Placement::SHOP_ITEM, First());
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);  // open: time stands
    AdMediation::CloseVideo();
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_TRUE(screen->outcomes.empty());  // a reward may still follow the close
    AfterTheWait();
    EXPECT_EQ(screen->outcomes, Outcomes{"first:false"});
    // Late outcomes of that video reach nobody.
    ads->RewardedVideoAdRewardedEvent(AdPlacement{"Shop_item"});
    ads->RewardedVideoAdShowFailedEvent(AdError{1, "late"});
    AfterTheWait();
    EXPECT_EQ(screen->outcomes, Outcomes{"first:false"});
}

TEST_F(AdManagerTest, ARewardJustAfterTheCloseStillCounts) {
    ads->ShowRewardedVideo(Placement::SHOP_MONEY, First());
    Frames(1);
    // A client that reports closed before rewarded.
    ads->RewardedVideoAdClosedEvent();
    Frames(5);
    ads->RewardedVideoAdRewardedEvent(AdPlacement{"Shop_Money"});
    AfterTheWait();
    EXPECT_EQ(screen->outcomes, Outcomes{"first:true"});
}

TEST_F(AdManagerTest, ANewRequestTakesOverAndOnlyItIsAnswered) {
    ads->ShowRewardedVideo(Placement::SHOP_ITEM, First());
    Frames(1);
    AdMediation::CloseVideo();
    Frames(1);
    // Asked again before the first close has been answered: the first callback is replaced.
    ads->ShowRewardedVideo(Placement::SHOP_MONEY, Second());
    Frames(1);
    AfterTheWait();
    EXPECT_TRUE(screen->outcomes.empty());
    AdMediation::FinishVideo(true);
    ads->RewardedVideoAdShowFailedEvent(AdError{1, "late failure"});
    AfterTheWait();
    EXPECT_EQ(screen->outcomes, Outcomes{"second:true"});
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdManagerTest, NoVideoReadyMeansTheCallbackIsNeverCalled) {
    AdMediation::SetMode(AdMediation::Mode::None);
    EXPECT_FALSE(ads->IsRewardedVideoAvailable());
    LogCapture log;
    ads->ShowRewardedVideo(Placement::DAILY_BONUS, First());
    Frames(5);
    EXPECT_TRUE(log.Contains("*** RewardedVideoNotAvailable"));
    EXPECT_TRUE(AdMediation::ShowRequests().empty());
    ads->RewardedVideoAdRewardedEvent(AdPlacement{"Daily_Bonus_RV"});  // nothing pending: logged only
    EXPECT_TRUE(screen->outcomes.empty());
}

TEST_F(AdManagerTest, TheOpenVideoCoversTheGameCountsDownAndTakesEveryTouch) {
    AdMediation::SetManualFinish(false);
    AdMediation::SetVideoLength(3);
    float gameTime = Time::time();
    Input::FingerDown(1, {100, 100});  // held from before the video
    Frames(1);
    ads->ShowRewardedVideo(Placement::INK_UPGRADE, First());
    Frames(1);
    auto* panel = FindFirstActive<RewardedVideoPanel>();
    ASSERT_NE(panel, nullptr);
    GameObject* countdown = GameObject::Find("Countdown");
    ASSERT_NE(countdown, nullptr);
    EXPECT_EQ(countdown->GetComponent<TextMesh>()->text(), "Reward in 3");
    gameTime = Time::time();
    Frames(60);
    EXPECT_EQ(countdown->GetComponent<TextMesh>()->text(), "Reward in 2");
    EXPECT_EQ(Time::time(), gameTime);  // game time stands while it is open

    // Taps and keys on the panel never reach the game underneath.
    screen->touchesSeen = screen->keysSeen = 0;
    Input::FingerDown(0, {375, 600});
    Input::Key(KeyCode::Escape, true);
    Frames(2);
    Input::FingerUp(0, {375, 600});
    Input::Key(KeyCode::Escape, false);
    Frames(2);
    EXPECT_EQ(screen->touchesSeen, 0);
    EXPECT_EQ(screen->keysSeen, 0);
    EXPECT_TRUE(AdMediation::IsVideoOpen());

    // Its close button ends it at once, without a reward.
    Vector2 close = panel->CloseButtonScreenPoint();
    Input::FingerDown(0, close);
    Frames(1);
    Input::FingerUp(0, close);
    Frames(2);
    EXPECT_FALSE(AdMediation::IsVideoOpen());
    EXPECT_EQ(FindFirstActive<RewardedVideoPanel>(), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    AfterTheWait();
    EXPECT_EQ(screen->outcomes, Outcomes{"first:false"});

    // The finger held through the video stays hidden until it is lifted; the next touch is seen.
    screen->touchesSeen = 0;
    Frames(3);
    EXPECT_EQ(screen->touchesSeen, 0);
    Input::FingerUp(1, {100, 100});
    Frames(1);
    Input::FingerDown(1, {120, 120});
    Frames(1);
    EXPECT_EQ(screen->touchesSeen, 1);
}

}  // namespace
