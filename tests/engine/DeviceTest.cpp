/*
 * Checks calendar arithmetic and the clock, language and platform overrides tests use to fake a
 * machine. Dates go from text to a value and back, so one table tests parsing, adding seconds and
 * printing together. The overrides live in static state that outlasts a test, so the last test
 * starts and ends with Engine::Reset.
 */
#include "engine/Device.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Vibrator.h"

using namespace engine;

namespace {

TEST(LocalDateTimeTest, TextAndSecondsRoundTripAcrossMonthYearAndLeapDays) {
    struct Case {
        const char* text;
        int64_t addSeconds;
        const char* expected;
    };
    // The last row crosses zero on the Unix scale: 1969/12/31 23:00:00 is -3600 seconds, and
    // adding 7200 gives 3600, or 01:00 on the first day of 1970.
    for (const Case& c : {Case{"2026/12/31 23:59:59", 1, "2027/01/01 00:00:00"},
                          Case{"2024/02/28 12:00:00", 86400, "2024/02/29 12:00:00"},
                          Case{"2023/02/28 12:00:00", 86400, "2023/03/01 12:00:00"},
                          Case{"2000/01/01 00:00:00", -1, "1999/12/31 23:59:59"},
                          Case{"1969/12/31 23:00:00", 7200, "1970/01/01 01:00:00"}}) {
        auto t = LocalDateTime::Parse(c.text);
        ASSERT_TRUE(t.has_value()) << c.text;
        EXPECT_EQ(t->ToString(), c.text);
        EXPECT_EQ(t->AddSeconds(c.addSeconds).ToString(), c.expected) << c.text;
    }
    EXPECT_EQ(LocalDateTime::Parse("2026/03/05")->ToString(), "2026/03/05 00:00:00");
    EXPECT_EQ(LocalDateTime::Parse("2026/03/05 07:08:09")->DateString(), "2026/03/05");
}

TEST(LocalDateTimeTest, DamagedTextReadsAsNothing) {
    // Parsing is strict: 2023/02/29 fails because 2023 is no leap year, and a one-digit hour, a
    // trailing character or a sign in place of a digit also voids the whole text.
    for (const char* bad : {"", "2026/13/01", "2026/02/30", "2023/02/29", "2026/01/01 24:00:00", "2026-01-01",
                            "2026/01/01 1:00:00", "2026/01/01 10:00:00x", "abcd/ef/gh", "+026/01/01"})
        EXPECT_FALSE(LocalDateTime::Parse(bad).has_value()) << bad;
}

TEST(DeviceTest, TheTestClockStandsStillUntilMovedAndAResetGivesTheMachineBack) {
    Engine::Reset();
    Device::SetTestClock(*LocalDateTime::Parse("2026/05/01 09:00:00"));
    for (int i = 0; i < 10; ++i) Engine::Get().Step();
    EXPECT_EQ(Device::Now().ToString(), "2026/05/01 09:00:00");
    // That is 86460 seconds, one day and one minute, so both the date and the minute must change.
    Device::AdvanceTestClock(3600 * 24 + 60);
    EXPECT_EQ(Device::Now().ToString(), "2026/05/02 09:01:00");
    EXPECT_TRUE(Device::HasTestClock());
    Device::SetLanguage("ja");
    Device::SetPlatform(Device::Platform::IOS);
    EXPECT_TRUE(Device::IsJapanese());
    EXPECT_TRUE(Device::IsIOS());
    Engine::Reset();
    EXPECT_FALSE(Device::HasTestClock());
    EXPECT_FALSE(Device::IsIOS());
    EXPECT_FALSE(Device::language().empty());
    // The machine's own clock gives a real date.
    EXPECT_GE(Device::Now().year, 2024);
    EXPECT_EQ(Device::screenWidth(), Screen::width());
    EXPECT_EQ(Device::HasVibrator(), Vibrator::HasVibrator());
}

}  // namespace
