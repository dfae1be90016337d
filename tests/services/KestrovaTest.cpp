#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/GameContent.h"
#include "engine/Analytics.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/PublisherService.h"
#include "engine/Resources.h"
#include "engine/StoreReview.h"
#include "engine/render/TextMesh.h"
#include "framework/GameManager.h"
#include "framework/StateBaseClass.h"
#include "modes/TitleScene.h"
#include "services/Kestrova.h"
#include "services/ReviewClient.h"

using namespace engine;

namespace {

void Frames(int n, float dt = Engine::kFrameTime) {
    for (int i = 0; i < n; ++i) Engine::Get().Step(dt);
}

// Gives an empty name when no scene is active, so a comparison fails instead of following a null
// pointer.
std::string ActiveScene() { return Engine::Get().activeScene() ? Engine::Get().activeScene()->name() : ""; }

// A boot scene with only a label, a gauge and the wrapper, and a game scene that, like the real
// one, holds a second wrapper.
class BootTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        Engine& e = Engine::Get();
        e.RegisterScene(Kestrova::BOOT_SCENE, [this] {
            GameObject* root = GameObject::Create("Boot");
            root->SetActive(false);
            label = GameObject::Create("Label", root->transform())->AddComponent<TextMesh>();
            gauge = GameObject::Create("Gauge", root->transform())->transform();
            GameObject* wrapper = GameObject::Create("Kestrova");
            // The wrapper stays inactive until its label and gauge are assigned, so it finds both
            // set when it is activated.
            wrapper->SetActive(false);
            auto* k = wrapper->AddComponent<Kestrova>();
            k->loadingText = label;
            k->loadGauge = gauge;
            root->SetActive(true);
            wrapper->SetActive(true);
            boot = k;
        });
        // This copy gets no label or gauge. Its Ref is filled only when this builder runs, so an
        // empty one means either that the scene never loaded or that the copy is gone.
        e.RegisterScene(Kestrova::GAME_SCENE, [this] {
            gameCopy = GameObject::Create("Kestrova")->AddComponent<Kestrova>();
        });
    }
    // A failed ASSERT here returns from this helper only; the calling test is marked as failed but
    // runs on.
    void Boot() { ASSERT_TRUE(Engine::Get().LoadScene(Kestrova::BOOT_SCENE)); }
    // The checks expect values from 0 to 1, so -1 stands apart as a gauge that is missing or
    // destroyed.
    float GaugeX() const { return gauge ? gauge->localScale().x : -1.0f; }

    Ref<TextMesh> label;
    Ref<Transform> gauge;
    Ref<Kestrova> boot, gameCopy;
};

TEST_F(BootTest, TheLabelGainsADotEveryHalfSecondWhateverTheFrameLength) {
    // Each step waits for the whole half second since the last one: the timer is reset, not reduced.
    struct Case {
        float dt;
        std::vector<float> changesAt;
    };
    // With 0.3 s frames the first change comes at 0.6 and the timer restarts from zero, giving 1.2
    // and then 1.8. A timer that carried the remainder over would make the third change at 1.5.
    for (const Case& c : {Case{0.25f, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}}, Case{0.125f, {0.5f, 1.0f, 1.5f, 2.0f, 2.5f}},
                          Case{0.3f, {0.6f, 1.2f, 1.8f, 2.4f, 3.0f}}, Case{0.7f, {0.7f, 1.4f, 2.1f, 2.8f, 3.5f}}}) {
        // gtest calls SetUp once per test, so each case calls it again for a fresh engine and
        // fresh scenes.
        SetUp();
        // Holding the ready event back keeps the boot scene, and with it the label, alive for the
        // up to 3.5 s that are watched.
        PublisherService::SetHoldReady(true);
        Boot();
        EXPECT_EQ(label->text(), "Loading");
        std::vector<std::pair<float, std::string>> changes;
        std::string last = label->text();
        // Frames count from 1 because the label is read after the step: at 0.25 s a frame, the
        // change seen after frame 2 is timed at 0.5.
        for (int frame = 1; changes.size() < 5; ++frame) {
            Frames(1, c.dt);
            // The inner assignment stores the new text in last and records it in the same step.
            if (label->text() != last) changes.emplace_back(static_cast<float>(frame) * c.dt, last = label->text());
        }
        // The cycle has four texts, so the fifth change proves that it wraps round to one dot
        // again.
        const char* expected[] = {"Loading.", "Loading..", "Loading...", "Loading", "Loading."};
        for (size_t i = 0; i < changes.size(); ++i) {
            EXPECT_NEAR(changes[i].first, c.changesAt[i], 1e-4) << "dt " << c.dt << " change " << i;
            EXPECT_EQ(changes[i].second, expected[i]) << "dt " << c.dt;
        }
    }
}

TEST_F(BootTest, TheGaugeFollowsTheLoadAndTheServiceStartsOnceAtNinetyPercent) {
    PublisherService::SetHoldReady(true);
    Boot();
    EXPECT_FLOAT_EQ(GaugeX(), 1.0f);
    // The held load climbs 0.3 a frame and stops at 0.9.
    std::vector<float> gauge;
    // The local vector hides the fixture's gauge Ref, but GaugeX() still reads the Ref.
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        gauge.push_back(GaugeX());
    }
    EXPECT_NEAR(gauge[0], 1.0f, 1e-5);
    // The load's 0 to 0.9 is spread over a scale from 1 down to 0.2: 0.3 gives about 0.733, 0.6
    // about 0.467 and 0.9 exactly 0.2.
    EXPECT_NEAR(gauge[1], 1 - 0.8f * (0.3f / 0.9f), 1e-5);
    EXPECT_NEAR(gauge[2], 1 - 0.8f * (0.6f / 0.9f), 1e-5);
    EXPECT_NEAR(gauge[3], 0.2f, 1e-5);
    EXPECT_EQ(PublisherService::InitializeCount(), 1);
    // A service that does not answer keeps the boot scene, the label cycling and the gauge at 0.2.
    Frames(300);
    EXPECT_EQ(PublisherService::InitializeCount(), 1);
    EXPECT_EQ(ActiveScene(), Kestrova::BOOT_SCENE);
    EXPECT_NEAR(GaugeX(), 0.2f, 1e-5);
    EXPECT_FALSE(gameCopy);
}

TEST_F(BootTest, ReadyReadsTheTestTypeEmptiesTheGaugeAndLetsTheGameSceneIn) {
    PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, 4);
    Boot();
    Kestrova* k = boot.get();
    // Heard right after the wrapper: the gauge is empty while the boot scene is still up.
    float gaugeAtReady = -1;
    std::string sceneAtReady;
    // Both locals start with values the checks reject, -1 and an empty name, so a ready event that
    // never comes fails the test.
    PublisherService::SubscribeReady([&] {
        gaugeAtReady = GaugeX();
        sceneAtReady = ActiveScene();
    });
    LogCapture log;
    // The limit of 60 frames turns a scene change that never happens into a failed ASSERT rather
    // than an endless loop.
    for (int frames = 0; ActiveScene() != Kestrova::GAME_SCENE && frames < 60; ++frames) Frames(1);
    ASSERT_EQ(ActiveScene(), Kestrova::GAME_SCENE);
    EXPECT_EQ(sceneAtReady, Kestrova::BOOT_SCENE);
    EXPECT_FLOAT_EQ(gaugeAtReady, 0.0f);
    EXPECT_TRUE(log.Contains("TestType --> 4"));
    EXPECT_EQ(k->GetTestType(), Kestrova::TEST_TYPE::TEST_E);
    EXPECT_FLOAT_EQ(k->progressVal, 1.0f);
    // The loop stops at the first frame that reports the game scene, so one more is run before
    // checking which objects are gone.
    Frames(1);
    // The boot scene is gone with its label and gauge; the wrapper stays, and the game scene's
    // copy removed itself without starting the service again.
    EXPECT_FALSE(label);
    EXPECT_FALSE(gauge);
    // k is a plain pointer, so the Ref must confirm that the wrapper is alive before k is called
    // again below.
    ASSERT_TRUE(boot);
    EXPECT_FALSE(gameCopy);
    EXPECT_EQ(Kestrova::Instance(), k);
    EXPECT_EQ(PublisherService::InitializeCount(), 1);

    // A later ready event only refreshes the test type.
    PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, 2);
    k->OnKestrovaReadyEvent();
    Frames(2);
    EXPECT_EQ(k->GetTestType(), Kestrova::TEST_TYPE::TEST_C);
    EXPECT_EQ(ActiveScene(), Kestrova::GAME_SCENE);
}

// Runs the game's registered content instead of the fixture's small scenes, so it does its own
// resetting before and after.
TEST(BootSceneTest, TheProgramStartsInTheBootSceneAndReachesTheTitle) {
    Engine::Reset();
    Resources::Clear();
    PlayerPrefs::UseMemory();
    // The pause flag is static; setting it here keeps the start independent of the tests that ran
    // before.
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    content::RegisterGameContent();
    ASSERT_EQ(std::string(content::FirstScene()), Kestrova::BOOT_SCENE);
    ASSERT_TRUE(Engine::Get().LoadScene(content::FirstScene()));
    EXPECT_EQ(ActiveScene(), Kestrova::BOOT_SCENE);
    int frames = 0;
    // The scene's name alone is not enough: the title must also exist and its root object must be
    // active in the hierarchy.
    auto onTitle = [] {
        TitleScene* title = ActiveScene() == Kestrova::GAME_SCENE ? FindFirstActive<TitleScene>() : nullptr;
        return title && title->rootObj && title->rootObj->activeInHierarchy();
    };
    while (!onTitle() && frames < 120) {
        Frames(1);
        ++frames;
    }
    EXPECT_TRUE(onTitle());
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
    EXPECT_EQ(Engine::Get().FindAllActive<Kestrova>().size(), 1u);
    EXPECT_EQ(PublisherService::InitializeCount(), 1);
    Engine::Reset();
    // Later tests capture log lines, so logging is left on whatever the game did to it during the
    // run.
    Log::SetEnabled(true);
}

// Registers no scenes and makes wrappers without label or gauge, as when the game scene is opened
// by itself.
class KestrovaTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
    }
    Kestrova* Make() { return GameObject::Create("Kestrova")->AddComponent<Kestrova>(); }
};

TEST_F(KestrovaTest, OpenedDirectlyTheGameSceneStartsTheServiceAndReadsTheTestType) {
    struct Case {
        bool set;
        int remote;
        int expected;
    };
    // An absent setting is TEST_A; a number outside the named types is kept as read.
    for (const Case& c : {Case{false, 0, 0}, Case{true, 4, 4}, Case{true, 1, 1}, Case{true, 7, 7}}) {
        SetUp();
        // The setting has to be in place before the frames run, because the wrapper still reports
        // TEST_A until the service is ready.
        if (c.set) PublisherService::SetRemoteInt(Kestrova::REMOTE_TEST_KEY, c.remote);
        Kestrova* k = Make();
        EXPECT_EQ(k->GetTestType(), Kestrova::TEST_TYPE::TEST_A);
        Frames(4);
        // Compared as int because 7 has no enumerator to compare with.
        EXPECT_EQ(static_cast<int>(k->GetTestType()), c.expected);
        EXPECT_EQ(PublisherService::InitializeCount(), 1);
    }
}

TEST_F(KestrovaTest, ASecondWrapperRemovesItselfAndEventsReachTheServices) {
    Kestrova* k = Make();
    // This wrapper destroys itself, so it is held in a Ref that can be tested afterwards; a plain
    // pointer would dangle.
    Ref<Kestrova> again(Make());
    Frames(2);
    EXPECT_FALSE(again);
    EXPECT_EQ(Kestrova::Instance(), k);
    LogCapture log;
    k->SkinOpenEvent(true);
    k->SkinOpenEvent(false);
    EXPECT_EQ(Analytics::DesignEvents(), (std::vector<std::string>{"Shop:Skin:Buy", "Shop:Skin:Video"}));
    k->StageProgressionEvent(Kestrova::EVENT_STATUS::START, 12);
    k->StageProgressionEvent(Kestrova::EVENT_STATUS::COMPLETED, 12);
    k->StageProgressionEvent(Kestrova::EVENT_STATUS::FAILED, 13);
    EXPECT_TRUE(log.Contains("START-------------------12"));
    EXPECT_TRUE(log.Contains("COMPLETED-------------------12"));
    EXPECT_TRUE(log.Contains("FAILED-------------------13"));
    using E = PublisherService::LevelEvent;
    const auto& n = PublisherService::LevelNotices();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_TRUE(n[0].kind == E::Started && n[0].level == 12);
    EXPECT_TRUE(n[1].kind == E::Completed && n[1].level == 12);
    EXPECT_TRUE(n[2].kind == E::Failed && n[2].level == 13);
    // The stand-ins write one line per event.
    EXPECT_EQ(log.Count("Analytics stand-in: design event Shop:Skin:"), 2u);
    EXPECT_EQ(log.Count("Publisher stand-in: level "), 3u);
}

TEST_F(KestrovaTest, TheStandInsRecordStillReachesTheLogOnceTheGameSwitchesDiagnosticsOff) {
    Kestrova* k = Make();
    Frames(4);  // the service is ready
    std::vector<std::string> sunk;
    // The sink refers to a local vector, so it must be removed before the test returns. It is
    // installed after the service is ready, which keeps start-up lines out of the list.
    Log::SetSink([&](LogLevel, const std::string& line) { sunk.push_back(line); });
    Log::SetEnabled(false);
    k->StageProgressionEvent(Kestrova::EVENT_STATUS::COMPLETED, 5);
    k->SkinOpenEvent(true);
    k->ShowReviewDialog();
    Frames(4);
    Log::SetSink(nullptr);
    Log::SetEnabled(true);
    // The whole list is compared, so a diagnostic such as the wrapper's own COMPLETED line for
    // level 5 would fail the test if it still got through.
    EXPECT_EQ(sunk, (std::vector<std::string>{"Publisher stand-in: level completed 5",
                                              "Analytics stand-in: design event Shop:Skin:Buy",
                                              "Store review stand-in: review flow 1 granted",
                                              "Store review stand-in: review flow 1 launched"}));
}

// The review chain: request, then on success launch with what the request gave.
TEST_F(KestrovaTest, TheReviewIsLaunchedOnlyAfterASuccessfulRequest) {
    struct Case {
        ReviewErrorCode error;
        int requests;
        int expectedLaunches;
    };
    for (const Case& c : {Case{ReviewErrorCode::NoError, 1, 1}, Case{ReviewErrorCode::StoreNotFound, 1, 0},
                          Case{ReviewErrorCode::NoError, 2, 2}, Case{ReviewErrorCode::ServiceUnavailable, 2, 0}}) {
        SetUp();
        Kestrova* k = Make();
        Frames(1);
        StoreReview::SetRequestError(c.error);
        LogCapture log;
        // All requests are made before the next frame, so with two of them the second chain begins
        // while the first is still unfinished.
        for (int i = 0; i < c.requests; ++i) k->ShowReviewDialog();
        Frames(5);
        EXPECT_EQ(StoreReview::RequestCount(), c.requests);
        EXPECT_EQ(StoreReview::LaunchCount(), c.expectedLaunches);
        // There is one line per request and one per launch: two granted requests give 4 lines, two
        // refused ones give 2.
        EXPECT_EQ(log.Count("Store review stand-in:"), static_cast<size_t>(c.requests + c.expectedLaunches));
        // Two chains in a row each launch the flow their own request granted.
        if (c.expectedLaunches == 2) {
            EXPECT_TRUE(log.Contains("review flow 1 launched"));
            EXPECT_TRUE(log.Contains("review flow 2 launched"));
        }
    }
}

TEST_F(KestrovaTest, ARequestWithoutACompletionLaunchesNothing) {
    Kestrova* k = Make();
    // Starts the request routine directly, without the completion that would go on to the launch.
    // The request is still counted and the missing callback must be tolerated.
    k->StartRoutine(ReviewClient::RequestPlayReviewInfo(nullptr));
    Frames(5);
    EXPECT_EQ(StoreReview::RequestCount(), 1);
    EXPECT_EQ(StoreReview::LaunchCount(), 0);
}

}  // namespace
