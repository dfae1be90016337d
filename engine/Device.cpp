/*
 * Supplies the platform, language, screen size and clock, with overrides kept in an engine module
 * so that a run can be repeated. Date-times convert to and from local seconds since 1970/01/01
 * through two day-count helpers, with no time zone applied. While a test clock is set, Now reads
 * it and TickCount follows engine time; otherwise they use the system time and SDL's tick counter.
 */
#include "engine/Device.h"

#include <SDL.h>

#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "engine/Engine.h"
#include "engine/Screen.h"
#include "engine/Vibrator.h"

namespace engine {

namespace {

// Days from 1970/01/01 to a civil date and back (proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The fraction gives the days before a month counted from March: 0 for March, 155 / 5 = 31 for
    // April, 1532 / 5 = 306 for January.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years; 719468 moves day 0 from 0000/03/01 to 1970/01/01.
    return era * 146097 + doe - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Leap days are taken out before dividing by 365. For doe 1460, the leap day closing the
    // fourth year, 1460 - 1 = 1459 gives year 3, where a plain division would give 4.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

std::string SystemLanguage() {
    std::string code;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) code = locales[0].language;
        SDL_free(locales);
    }
    // The environment is asked when SDL reports no language; the first variable that is not empty
    // wins.
    if (code.empty())
        for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"})
            if (const char* v = std::getenv(var); v && *v) {
                code = v;
                break;
            }
    std::string out;
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;  // "ja_JP.UTF-8" -> "ja"
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "C.UTF-8" is cut to "c" above and so becomes "en".
    return out.empty() || out == "c" || out == "posix" ? "en" : out;
}

struct DeviceState {
    Device::Platform platform = Device::Platform::Desktop;
    std::optional<std::string> language;
    std::optional<int64_t> testClock;  // local seconds
};

DeviceState& State() { return Engine::Get().Module<DeviceState>(); }

}  // namespace

int64_t LocalDateTime::ToSeconds() const {
    return DaysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60 + second;
}

LocalDateTime LocalDateTime::FromSeconds(int64_t seconds) {
    // Rounds down for times before 1970, so that rest stays within 0 to 86399: -1 gives day -1 and
    // rest 86399, which is 1969/12/31 23:59:59.
    int64_t days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
    int64_t rest = seconds - days * 86400;
    LocalDateTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::string LocalDateTime::ToString() const {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return buf;
}

std::string LocalDateTime::DateString() const {
    char buf[24];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", year, month, day);
    return buf;
}

std::optional<LocalDateTime> LocalDateTime::Parse(std::string_view text) {
    auto number = [&](size_t at, size_t len, int& out) {
        if (at + len > text.size()) return false;
        // Each character is checked first because from_chars would accept a leading minus sign.
        for (size_t i = at; i < at + len; ++i)
            if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
        std::from_chars(text.data() + at, text.data() + at + len, out);
        return true;
    };
    LocalDateTime t;
    bool date = text.size() >= 10 && text[4] == '/' && text[7] == '/' && number(0, 4, t.year) &&
                number(5, 2, t.month) && number(8, 2, t.day);
    if (!date) return std::nullopt;
    // Just two lengths pass, 10 for a date and 19 for date and time, so "2024/1/5" is rejected.
    if (text.size() != 10) {
        bool time = text.size() == 19 && text[10] == ' ' && text[13] == ':' && text[16] == ':' &&
                    number(11, 2, t.hour) && number(14, 2, t.minute) && number(17, 2, t.second);
        if (!time) return std::nullopt;
    }
    // The month is tested before DaysInMonth uses it as an array index. 2024/02/29 passes and
    // 2023/02/29 does not.
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > DaysInMonth(t.year, t.month) || t.hour > 23 ||
        t.minute > 59 || t.second > 59)
        return std::nullopt;
    return t;
}

Device::Platform Device::platform() { return State().platform; }

std::string Device::language() {
    auto& s = State();
    // Detected on first use and then kept; a code given to SetLanguage takes its place.
    if (!s.language) s.language = SystemLanguage();
    return *s.language;
}

int Device::screenWidth() { return Screen::width(); }
int Device::screenHeight() { return Screen::height(); }
bool Device::HasVibrator() { return Vibrator::HasVibrator(); }

LocalDateTime Device::Now() {
    // The test clock stands still between calls to SetTestClock and AdvanceTestClock.
    if (auto& clock = State().testClock) return LocalDateTime::FromSeconds(*clock);
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

int64_t Device::TickCount() {
    // Advancing the test clock does not move this count. The two branches have different starting
    // points, so ticks taken before and after a switch of clock cannot be compared.
    if (State().testClock) return static_cast<int64_t>(Engine::Get().unscaledTime() * 1000.0);
    return static_cast<int64_t>(SDL_GetTicks64());
}

void Device::SetPlatform(Platform platform) { State().platform = platform; }
void Device::SetLanguage(std::string code) { State().language = std::move(code); }
void Device::SetTestClock(LocalDateTime now) { State().testClock = now.ToSeconds(); }
void Device::AdvanceTestClock(int64_t seconds) {
    auto& clock = State().testClock;
    // With no test clock set, this starts one from the current system time, and Now stays frozen
    // there.
    clock = (clock ? *clock : Now().ToSeconds()) + seconds;
}
void Device::UseSystemClock() { State().testClock.reset(); }
bool Device::HasTestClock() { return State().testClock.has_value(); }

}  // namespace engine
