#pragma once
// Facts about the device the game runs on: platform, system language, screen size, vibrator,
// the local date and time and the millisecond tick count. Each answer comes from the machine
// unless a test (or the program) has set it; the clock can be replaced by a test clock that
// stands still until it is moved, so anything that depends on the date is repeatable.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A local calendar date and time to the second. Arithmetic treats local time as a plain count
// of seconds (no time-zone or daylight-saving steps), which is what day and bonus rules need.
struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;

    // Seconds since 1970/01/01 00:00:00 of the same local calendar.
    int64_t ToSeconds() const;
    static LocalDateTime FromSeconds(int64_t seconds);
    LocalDateTime AddSeconds(int64_t seconds) const { return FromSeconds(ToSeconds() + seconds); }

    // "yyyy/MM/dd HH:mm:ss" and "yyyy/MM/dd".
    std::string ToString() const;
    std::string DateString() const;
    // Reads "yyyy/MM/dd HH:mm:ss" or "yyyy/MM/dd" (midnight); none for anything else or an
    // impossible date.
    static std::optional<LocalDateTime> Parse(std::string_view text);

    bool operator==(const LocalDateTime&) const = default;
    auto operator<=>(const LocalDateTime& o) const { return ToSeconds() <=> o.ToSeconds(); }
};

class Device {
public:
    enum class Platform { Desktop, Android, IOS };

    static Platform platform();
    static bool IsIOS() { return platform() == Platform::IOS; }
    // The system language as a lower-case ISO 639 code ("en", "ja", "de"); "en" when unknown.
    static std::string language();
    static bool IsJapanese() { return language() == "ja"; }
    static int screenWidth();
    static int screenHeight();
    static bool HasVibrator();

    // The local date and time now: the machine's clock, or the test clock when one is set.
    static LocalDateTime Now();
    // Milliseconds since the machine started (with a test clock: since the world started).
    static int64_t TickCount();

    // Settings for tests and the program. A world reset returns platform, language and clock
    // to the machine's own.
    static void SetPlatform(Platform platform);
    static void SetLanguage(std::string code);
    static void SetTestClock(LocalDateTime now);
    static void AdvanceTestClock(int64_t seconds);
    static void UseSystemClock();
    static bool HasTestClock();
};

}  // namespace engine
