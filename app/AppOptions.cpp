/*
 * Reads argv in one pass from left to right, then checks the requested pictures against the run
 * length once every flag is known. Flags that take a value fetch it through one lambda that also
 * advances the loop, and the numeric ones share one range-checked parser. The first bad argument
 * ends the pass with an error text; an empty optional means the whole line was accepted.
 */
#include "app/AppOptions.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
// A whole decimal number within [lo, hi]; out of range (also past what strtoll holds) is refused,
// never wrapped or clamped.
bool ParseInRange(const char* text, long long lo, long long hi, long long& out) {
    // Null means the flag came last on the line. Empty text needs its own test, because strtoll
    // would consume nothing, leave end on the terminator and pass as 0.
    if (!text || !*text) return false;
    char* end = nullptr;
    // strtoll sets errno on failure but does not clear it on success, so an old ERANGE would
    // refuse a good number.
    errno = 0;
    long long v = std::strtoll(text, &end, 10);
    // The terminator test refuses trailing characters: "12x" stops at the x.
    if (*end != '\0' || errno == ERANGE || v < lo || v > hi) return false;
    out = v;
    return true;
}
}  // namespace

const char* AppOptions::Usage() {
    return "usage: inkblade [--headless] [--frames N] [--seed N] [--prefs FILE] [--input FILE]\n"
           "                [--screenshot FILE@FRAME] [--ab A..E] [--ad ready|none|fail|close] [--developer]\n";
}

std::optional<std::string> AppOptions::Parse(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::string_view a = argv[i];
        // Advancing i here keeps the loop from reading the value as a flag. Whatever follows is
        // taken, even text that starts with dashes.
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--developer") {
            developer = true;
        } else if (a == "--help" || a == "-h") {
            showHelp = true;
        } else if (a == "--frames") {
            long long v = 0;
            if (!ParseInRange(next(), 0, INT_MAX, v))
                return "--frames takes a number of frames from 0 to " + std::to_string(INT_MAX);
            frames = static_cast<long>(v);
        } else if (a == "--seed") {
            long long v = 0;
            if (!ParseInRange(next(), 0, UINT32_MAX, v)) return "--seed takes a number from 0 to " + std::to_string(UINT32_MAX);
            seed = static_cast<uint32_t>(v);
            seedSet = true;
        } else if (a == "--prefs") {
            // An empty name would quietly fall back to the player's own store.
            const char* v = next();
            if (!v || !*v) return std::string("--prefs takes a file name");
            prefsPath = v;
        } else if (a == "--input") {
            const char* v = next();
            if (!v) return std::string("--input takes a file name");
            inputPath = v;
        } else if (a == "--screenshot") {
            const char* v = next();
            std::string_view s = v ? v : "";
            size_t at = s.rfind('@');
            Screenshot shot;
            long long frame = 0;
            if (at == std::string_view::npos || at == 0 || !ParseInRange(std::string(s.substr(at + 1)).c_str(), 0, INT_MAX, frame))
                return std::string("--screenshot takes FILE@FRAME with a frame from 0");
            shot.frame = static_cast<long>(frame);
            shot.file = std::string(s.substr(0, at));
            // The frame is not compared with the run length yet, since --frames may still follow
            // on the line.
            screenshots.push_back(shot);
        } else if (a == "--ab") {
            const char* v = next();
            std::string_view s = v ? v : "";
            // RunApp subtracts 'A' from this letter, so a single capital from A to E keeps the
            // result within 0 to 4.
            if (s.size() != 1 || s[0] < 'A' || s[0] > 'E') return std::string("--ab takes one of A, B, C, D, E");
            abType = std::string(s);
        } else if (a == "--ad") {
            const char* v = next();
            std::string_view s = v ? v : "";
            if (s != "ready" && s != "none" && s != "fail" && s != "close")
                return std::string("--ad takes ready, none, fail or close");
            adMode = std::string(s);
        } else {
            return "unknown argument: " + std::string(a);
        }
    }
    // A frame the run never reaches would end the run without its picture.
    for (const Screenshot& shot : screenshots)
        if (frames >= 0 && shot.frame >= frames)
            return "--screenshot frame " + std::to_string(shot.frame) + " is past the end of the run (--frames " +
                   std::to_string(frames) + " runs frames 0 to " + std::to_string(frames - 1) + ")";
    return std::nullopt;
}
