/*
 * Checks the reminder that AdManager schedules whenever the application gains or loses focus. The
 * fixture fixes the clock and starts the component; each test then sends focus events through the
 * engine and reads the result back from LocalNotifications or from its store file. Language,
 * platform, random seed and store path are set before the focus event they are meant to affect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/LocalNotifications.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "services/AdManager.h"

using namespace engine;

namespace {

// The two arrays run in parallel: entry i of one is the counterpart of entry i of the other, so
// their order must stay the same.
const char* const kJapanese[3] = {"もう全部の武器を描きましたか？", "ユニークな武器を描いてみよう！", "あなたの挑戦を待っています！"};
const char* const kEnglish[3] = {"Have you drew all the weapons?", "Try drawing something unique!",
                                 "We are waiting for your challenge!"};

class ReminderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        Device::SetTestClock(*LocalDateTime::Parse("2026/12/27 21:00:00"));
        GameObject::Create("AdManager")->AddComponent<AdManager>();
        // One frame lets the component start before a test sends it a focus event.
        Engine::Get().Step();
        // The test's name keeps the directories of different tests apart, and clearing it first
        // removes what an aborted run left behind.
        dir = std::filesystem::temp_directory_path() /
              ("inkblade_reminder_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::filesystem::remove_all(dir);
        Engine::Reset();
    }
    // Seeds the generator just before the focus event, so a seed always gives the same draw.
    // Anything but exactly one scheduled reminder yields an empty text, which matches no known
    // message.
    static std::string Message(const std::string& language, uint32_t seed) {
        Device::SetLanguage(language);
        Random::InitState(seed);
        Engine::Get().SendApplicationFocus(true);
        auto s = LocalNotifications::Scheduled();
        return s.size() == 1 ? s[0].text : "";
    }
    // A file that cannot be opened reads as an empty string, so the searches in it fail without a
    // separate check.
    static std::string Slurp(const std::filesystem::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::filesystem::path dir;
};

TEST_F(ReminderTest, EveryFocusChangeLeavesOneReminderADayAfterIt) {
    Engine::Get().SendApplicationFocus(true);
    // The minute between the events tells the reminders apart: the first would fire at 21:00:00,
    // so 21:01:00 shows that the second replaced it.
    Device::AdvanceTestClock(60);
    Engine::Get().SendApplicationFocus(false);
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].title, "New Tips!");
    EXPECT_EQ(scheduled[0].fireTime.ToString(), "2026/12/28 21:01:00");
    EXPECT_EQ(scheduled[0].channel, "channelId");
    EXPECT_EQ(scheduled[0].number, 1);
    EXPECT_EQ(scheduled[0].smallIcon, "notification_small_icon");
    EXPECT_EQ(scheduled[0].largeIcon, "notification_large_icon");
    auto channel = LocalNotifications::FindChannel("channelId");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "Vellicor");
    EXPECT_EQ(channel->description, "起動から24時間後ローカルプッシュ通知");
    EXPECT_EQ(channel->importance, NotificationImportance::High);

    // Once shown (its time has come), the next focus change takes it away too.
    Device::AdvanceTestClock(2 * 86400);
    EXPECT_EQ(LocalNotifications::Shown().size(), 1u);
    Engine::Get().SendApplicationFocus(true);
    EXPECT_TRUE(LocalNotifications::Shown().empty());
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);
}

TEST_F(ReminderTest, TheMessageFollowsTheDeviceLanguageAndTheTitleNever) {
    // The same draw picks the same entry of either column: Japanese on a Japanese device, the
    // English one on any other (German here).
    std::set<int> indices;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        std::string ja = Message("ja", seed);
        int i = -1;
        for (int k = 0; k < 3; ++k)
            if (ja == kJapanese[k]) i = k;
        // Stops the test on an unknown text before i, still -1, is used as an index.
        ASSERT_GE(i, 0) << ja;
        indices.insert(i);
        EXPECT_EQ(Message("de", seed), kEnglish[i]);
        EXPECT_EQ(LocalNotifications::Scheduled()[0].title, "New Tips!");
    }
    // Guards the test itself: the twelve seeds must between them have drawn all three messages.
    EXPECT_EQ(indices.size(), 3u);
}

TEST_F(ReminderTest, OnIOSNothingIsScheduled) {
    Device::SetPlatform(Device::Platform::IOS);
    Engine::Get().SendApplicationFocus(true);
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    // The component was started before the platform changed, so this also shows that the channel
    // is not registered before a focus change.
    EXPECT_FALSE(LocalNotifications::FindChannel("channelId").has_value());
}

TEST_F(ReminderTest, ThePendingReminderIsKeptInAFileThatOutlivesTheGame) {
    const auto file = dir / "reminder.txt";
    LocalNotifications::SetStorePath(file.string());
    Device::SetLanguage("en");
    Engine::Get().SendApplicationFocus(true);
    Engine::Get().SendApplicationFocus(false);
    std::string text = Slurp(file);
    EXPECT_NE(text.find("title=New Tips!\n"), std::string::npos);
    EXPECT_NE(text.find("fire=2026/12/28 21:00:00\n"), std::string::npos);
    EXPECT_NE(text.find("channel=channelId\n"), std::string::npos);
    // Searches again from one past the first title; a second hit would mean the file was appended
    // to rather than rewritten.
    EXPECT_EQ(text.find("title=", text.find("title=") + 1), std::string::npos) << "one reminder only:\n" << text;
    std::string message = LocalNotifications::Scheduled()[0].text;
    EXPECT_NE(text.find("text=" + message + "\n"), std::string::npos);

    // The next run finds it.
    Engine::Reset();
    // The new time is before the stored 21:00:00, so the reminder is still due and counts as
    // scheduled.
    Device::SetTestClock(*LocalDateTime::Parse("2026/12/28 08:00:00"));
    // No focus event is sent in this run, so the reminder found below can only have come from the
    // file.
    LocalNotifications::SetStorePath(file.string());
    auto scheduled = LocalNotifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].text, message);
    EXPECT_EQ(scheduled[0].fireTime.ToString(), "2026/12/28 21:00:00");
}

TEST_F(ReminderTest, AFileThatCannotBeWrittenOrReadIsLoggedAndTheGameGoesOn) {
    LogCapture log;
    // The directory named missing is never created, so the file cannot be opened for writing.
    LocalNotifications::SetStorePath((dir / "missing" / "reminder.txt").string());
    Engine::Get().SendApplicationFocus(true);
    Engine::Get().SendApplicationFocus(false);
    // Two focus changes leave a single message, and the reminder itself stays scheduled in memory.
    EXPECT_EQ(log.Count("Notification stand-in: could not write"), 1u);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 1u);

    const auto damaged = dir / "damaged.txt";
    // The temporary stream closes at the end of the statement, so the file is complete before it
    // is loaded.
    std::ofstream(damaged) << "title=New Tips!\nfire=tomorrow\n";
    log.Clear();
    LocalNotifications::SetStorePath(damaged.string());
    EXPECT_TRUE(log.Contains("is damaged"));
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
    Engine::Get().SendApplicationFocus(false);  // written anew
    // In the damaged file fire follows title directly, so finding text there proves that it was
    // rewritten.
    EXPECT_NE(Slurp(damaged).find("title=New Tips!\ntext="), std::string::npos);
}

}  // namespace
