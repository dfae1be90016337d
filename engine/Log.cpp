/*
 * Passes each log line through Log::Write, which picks its destinations in a fixed order. A hold
 * on the calling thread takes the line and ends the matter; otherwise the current capture gets it,
 * and then, if the switch allows, the sink or stderr and the open file. Holds and captures
 * remember the one they replaced, so they have to be destroyed in the reverse order of their
 * creation.
 */
#include "engine/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <mutex>

namespace engine {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
LogCapture* g_capture = nullptr;
// One per thread, so it needs no lock and a hold on a worker leaves the lines of other threads
// alone.
thread_local LogHold* t_hold = nullptr;
std::FILE* g_file = nullptr;
// Lines may come from a worker thread (the save writer) as well as the main thread.
std::recursive_mutex g_mutex;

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
    // Tested before the switch, so Info lines are held even while it is off; the switch is applied
    // when they are released.
    if (t_hold) {
        t_hold->lines_.push_back({level, std::move(text)});
        return;
    }
    std::lock_guard lock(g_mutex);
    // Only the innermost capture gets the line; an outer one misses it.
    if (g_capture) g_capture->lines_.push_back(text);
    if (!g_enabled && level == LogLevel::Info) return;
    if (g_sink) {
        // The sink runs with the mutex held. Because the mutex is recursive, a sink that logs does
        // not block itself.
        g_sink(level, text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", LevelName(level), text.c_str());
    }
    if (g_file) {
        char stamp[32] = "";
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local)) std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);
        std::fprintf(g_file, "%s [%s] %s\n", stamp, LevelName(level), text.c_str());
        std::fflush(g_file);
    }
}

void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
bool Log::IsEnabled() { return g_enabled; }
bool Log::Wanted() { return g_enabled || g_capture; }
void Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    g_sink = std::move(sink);
}

LogHold::LogHold() : previous_(t_hold) { t_hold = this; }
LogHold::~LogHold() { t_hold = previous_; }

// If the calling thread has a hold of its own, the lines move into that hold.
void LogHold::Release(const std::vector<Line>& lines) {
    for (const Line& line : lines) Log::Write(line.level, line.text);
}

bool Log::OpenFile(const std::string& path) {
    // Done first, so after a failed open no earlier file is still in use.
    CloseFile();
    std::error_code ec;
    // For a missing file file_size sets ec and returns the largest value, which is over the limit,
    // so the test of ec prevents a pointless rename.
    if (std::filesystem::file_size(path, ec) > static_cast<std::uintmax_t>(kFileSizeLimit) && !ec)
        std::filesystem::rename(path, path + ".old", ec);
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) {
        Warning("Log file '" + path + "' cannot be opened (" + std::strerror(errno) + "); logging to the terminal only");
        return false;
    }
    std::lock_guard lock(g_mutex);
    g_file = f;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

LogCapture::LogCapture() {
    std::lock_guard lock(g_mutex);
    previous_ = g_capture;
    g_capture = this;
}
LogCapture::~LogCapture() {
    std::lock_guard lock(g_mutex);
    g_capture = previous_;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

size_t LogCapture::Count(std::string_view text) const {
    size_t n = 0;
    for (const auto& line : lines_)
        if (line.find(text) != std::string::npos) ++n;
    return n;
}

}  // namespace engine
