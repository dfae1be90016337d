#include "app/AppOptions.h"

#include <cstdlib>
#include <string_view>

namespace {
bool ParseLong(const char* text, long& out) {
    if (!text || !*text) return false;
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    if (*end != '\0') return false;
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
        auto next = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (a == "--headless") {
            headless = true;
        } else if (a == "--developer") {
            developer = true;
        } else if (a == "--help" || a == "-h") {
            showHelp = true;
        } else if (a == "--frames") {
            if (!ParseLong(next(), frames) || frames < 0) return std::string("--frames takes a number of frames");
        } else if (a == "--seed") {
            long v = 0;
            if (!ParseLong(next(), v) || v < 0) return std::string("--seed takes a non-negative number");
            seed = static_cast<uint32_t>(v);
            seedSet = true;
        } else if (a == "--prefs") {
            const char* v = next();
            if (!v) return std::string("--prefs takes a file name");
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
            if (at == std::string_view::npos || at == 0 || !ParseLong(std::string(s.substr(at + 1)).c_str(), shot.frame))
                return std::string("--screenshot takes FILE@FRAME");
            shot.file = std::string(s.substr(0, at));
            screenshots.push_back(shot);
        } else if (a == "--ab") {
            const char* v = next();
            std::string_view s = v ? v : "";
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
    return std::nullopt;
}
