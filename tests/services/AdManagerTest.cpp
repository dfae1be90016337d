#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/AdMediation.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "services/AdManager.h"

using namespace engine;
using Placement = AdManager::RewardedVideoPlacementType;

namespace {

// A screen that asks for videos and records the outcomes it is told.
class VideoScreen : public Component {
    ENGINE_COMPONENT(VideoScreen)
public:
    std::vector<std::string> outcomes;
    void First(bool ok) { outcomes.push_back(std::string("first:") + (ok ? "true" : "false")); }
    void Second(bool ok) { outcomes.push_back(std::string("second:") + (ok ? "true" : "false")); }
};

class AdManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        ads = GameObject::Create("AdManager")->AddComponent<AdManager>();
        screen = GameObject::Create("Screen")->AddComponent<VideoScreen>();
        AdMediation::SetManualFinish(true);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Engine::Get().Step();
    }
    AdManager::CallBackCompleteRewardedVideo First() { return AdManager::CallBackCompleteRewardedVideo::Bind(screen, &VideoScreen::First); }
    AdManager::CallBackCompleteRewardedVideo Second() {
        return AdManager::CallBackCompleteRewardedVideo::Bind(screen, &VideoScreen::Second);
    }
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

TEST_F(AdManagerTest, OnlyTheLatestRequestIsAnsweredAndOnlyOnce) {
    ads->ShowRewardedVideo(Placement::SHOP_ITEM, First());
    AdMediation::CloseVideo();  // closed early: no reward, the callback stays pending
    Frames(1);
    ads->ShowRewardedVideo(Placement::SHOP_MONEY, Second());
    Frames(1);
    EXPECT_EQ(Time::timeScale(), 0.0f);  // open: time stands
    AdMediation::FinishVideo(true);
    ads->RewardedVideoAdShowFailedEvent(AdError{1, "late failure"});
    EXPECT_EQ(screen->outcomes, (std::vector<std::string>{"second:true"}));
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

TEST_F(AdManagerTest, AVideoThatFailsToShowAnswersFalse) {
    AdMediation::SetMode(AdMediation::Mode::Fail);
    ads->ShowRewardedVideo(Placement::INK_UPGRADE, First());
    Frames(2);
    EXPECT_EQ(screen->outcomes, (std::vector<std::string>{"first:false"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(AdManagerTest, AVideoPlaysToItsRewardOnItsOwn) {
    AdMediation::SetManualFinish(false);
    AdMediation::SetVideoLength(1);
    ads->ShowRewardedVideo(Placement::LEVEL_WIN, First());
    Frames(30);
    EXPECT_TRUE(screen->outcomes.empty());
    Frames(40);
    EXPECT_EQ(screen->outcomes, (std::vector<std::string>{"first:true"}));
}

}  // namespace
