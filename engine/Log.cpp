#include "engine/Log.h"

#include <cstdio>

namespace engine {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
LogCapture* g_capture = nullptr;
thread_local LogHold* t_hold = nullptr;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
        case LogLevel::Service: return "service";
    }
    return "info";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }
void Log::Service(std::string_view message) { Write(LogLevel::Service, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    if (t_hold) {
        t_hold->lines_.push_back({level, std::move(text)});
        return;
    }
    if (g_capture) g_capture->lines_.push_back(text);
    if (!g_enabled && level != LogLevel::Service) return;
    if (g_sink) {
        g_sink(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
bool Log::Wanted() { return g_enabled || g_capture; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

LogHold::LogHold() : previous_(t_hold) { t_hold = this; }
LogHold::~LogHold() { t_hold = previous_; }

void LogHold::Release(const std::vector<Line>& lines) {
    for (const Line& line : lines) Log::Write(line.level, line.text);
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
