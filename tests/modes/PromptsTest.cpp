/*
 * Checks when the rating prompt appears, which web addresses may be opened, and when a new day
 * counts as begun. The prompt tests need the whole game scene, because the prompt is shown and
 * answered through DM, and they follow its counter and its rated flag in PlayerPrefs. The day
 * tests need just one component: they feed it an uptime and a clock time, ask IsDayPasses, and
 * then call DataUpdate to store the point from which the next check measures.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/Browser.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/PlayerPrefs.h"
#include "framework/Define.h"
#include "modes/DailyConfirmkManager.h"
#include "modes/ReviewDialog.h"
#include "presentation/DM.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class ReviewDialogTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        content::BuildGameScene();
        Frames(40);
        dm = DM::Instance();
    }
    // Presses "Rate now" or "Not now" once the prompt has grown in.
    void Answer(bool rate) {
        Frames(40);
        ASSERT_TRUE(dm->ClickButton(rate ? 0 : 1));
        Frames(40);
        EXPECT_FALSE(ReviewDialog::IsOpen());
    }
    DM* dm = nullptr;
};

TEST_F(ReviewDialogTest, ShowsOnTheThirdAndEveryTenthCallUntilThePlayerRates) {
    std::vector<int> shown;
    for (int call = 1; call <= 25; ++call) {
        if (ReviewDialog::Show()) {
            shown.push_back(call);
            EXPECT_TRUE(ReviewDialog::IsOpen());
            // The prompt has to be answered before the next call. A call made while a message is
            // open is not counted, and the later call numbers would shift.
            Answer(false);
        }
    }
    // The tens are counted from the first call and not from the third, so the prompt comes at 10
    // and 20, not at 13 and 23.
    EXPECT_EQ(shown, (std::vector<int>{3, 10, 20}));

    for (int call = 26; call < 30; ++call) ReviewDialog::Show();
    ASSERT_TRUE(ReviewDialog::Show()) << "call 30";
    Answer(true);
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewDialog::FlagKey()), 1);
    ASSERT_EQ(Browser::Opened().size(), 1u);
    EXPECT_EQ(Browser::Opened()[0], Define::URL_ANDROID_STORE);
    const int count = PlayerPrefs::GetInt(ReviewDialog::CountKey());
    // Twenty more calls would pass the next multiple of ten, so it is the saved flag that keeps
    // the prompt away.
    for (int call = 0; call < 20; ++call) EXPECT_FALSE(ReviewDialog::Show());
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewDialog::CountKey()), count) << "no more counting";
}

TEST_F(ReviewDialogTest, ACallWhileAMessageIsOpenNeitherCountsNorShows) {
    dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, "Hello"});
    // Five calls would include the third, which shows the prompt when no message is open.
    for (int call = 0; call < 5; ++call) EXPECT_FALSE(ReviewDialog::Show());
    EXPECT_EQ(PlayerPrefs::GetInt(ReviewDialog::CountKey()), 0);
}

TEST(BrowserTest, OnlyPlainHttpsAddressesOpen) {
    // This test has no fixture, so it resets the world itself. The count of opened addresses below
    // relies on an empty start.
    World::Reset();
    for (const char* bad : {"", "http://example.com", "javascript:alert(1)", "file:///etc/passwd", "https://",
                            "https://a.example/\nx", "market://details?id=x"})
        EXPECT_FALSE(Browser::OpenURL(bad)) << bad;
    EXPECT_TRUE(Browser::OpenURL("https://a.example/page"));
    EXPECT_EQ(Browser::Opened().size(), 1u);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(std::string(Define::URL_ANDROID_STORE).rfind("https://", 0), 0u) << "the game's store page is https";
}

class DayChangeTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        check = GameObject::Create("DailyConfirmkManager")->AddComponent<DailyConfirmkManager>();
        check->DEBUG = true;  // the uptime comes from the test
        Device::SetTestClock(*LocalDateTime::Parse("2026/12/27 10:30:00"));
    }
    // The device has run `hours` since it started, and the clock shows `clock`.
    void At(double hours, const char* clock) {
        // Hours become whole milliseconds: 13.5 hours are 48,600,000.
        check->DEBUG_OPERATION_TIME = static_cast<int64_t>(hours * 3600000.0);
        Device::SetTestClock(*LocalDateTime::Parse(clock));
    }
    DailyConfirmkManager* check = nullptr;
};

TEST_F(DayChangeTest, WhileTheDeviceRunsOnlyItsUptimeCounts) {
    At(2, "2026/12/27 10:30:00");
    EXPECT_TRUE(check->IsDayPasses()) << "a fresh install draws";
    check->DataUpdate();
    At(13.5, "2026/12/27 22:00:00");
    EXPECT_FALSE(check->IsDayPasses());
    // DataUpdate stored an uptime of 2 hours, and a new day needs 13 more. 14.99 is 12.99 hours
    // later and falls short, while 15 reaches it exactly.
    At(14.99, "2027/01/05 23:00:00");  // the clock moved on a week: no effect
    EXPECT_FALSE(check->IsDayPasses());
    At(15, "2026/12/27 23:30:00");
    EXPECT_TRUE(check->IsDayPasses());
    check->DataUpdate();
    // The getter still gives the time that was read before the update. The saved value has moved
    // on by the 13 hours of uptime, from 10:30 to 23:30.
    EXPECT_EQ(check->GetStandardTime().ToString(), "2026/12/27 10:30:00");
    EXPECT_EQ(PlayerPrefs::GetString(DailyConfirmkManager::PREF_STANDARD_TIME),
              std::to_string(LocalDateTime::Parse("2026/12/27 23:30:00")->ToSeconds()))
        << "the standard time moves on by the uptime";
}

TEST_F(DayChangeTest, AfterARestartTheClockOrADayOfUptimeDecides) {
    At(50, "2026/12/27 10:30:00");
    check->IsDayPasses();
    check->DataUpdate();
    // An uptime of 1 hour, below the stored 50, reveals the restart. By the clock 22.5 hours have
    // passed, which is not enough; the next line makes it 24.
    At(1, "2026/12/28 09:00:00");  // restarted: less than a day by the clock
    EXPECT_FALSE(check->IsDayPasses());
    At(1, "2026/12/28 10:30:00");
    EXPECT_TRUE(check->IsDayPasses());
    // By the clock only 1.5 hours have passed since the stored time, so the day comes from the 24
    // hours of uptime.
    At(24, "2026/12/27 12:00:00");  // the clock set back, but the device ran a whole day
    EXPECT_TRUE(check->IsDayPasses());
}

TEST_F(DayChangeTest, ADamagedStoredNumberReadsAsNone) {
    // Marks the game as started before, so the answer does not come from the rule for a fresh
    // install.
    PlayerPrefs::SetInt(DailyConfirmkManager::PREF_FIRST_START, 1);
    PlayerPrefs::SetString(DailyConfirmkManager::PREF_OPERATION_TIME, "12abc");
    PlayerPrefs::SetString(DailyConfirmkManager::PREF_STANDARD_TIME, "soon");
    At(30, "2026/12/27 10:30:00");
    EXPECT_TRUE(check->IsDayPasses()) << "thirty hours of uptime since an unknown start";
    EXPECT_EQ(check->GetStandardTime().ToString(), "2026/12/27 10:30:00") << "a missing standard time reads as now";
}

}  // namespace
