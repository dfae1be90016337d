#pragma once
// One log sink for the whole program; tests capture it. The switch that the game turns off at
// start-up silences diagnostic lines only: warnings and errors always reach the sink (stderr by
// default) and the log file when one is open. Safe to call from any thread.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Service: what a local stand-in of an outside service was asked to do (a level event, a review,
// a reminder); a record of the run, not a diagnostic, so the switch does not silence it.
enum class LogLevel { Info, Warning, Error, Service };

class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Service(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    // The engine logger switch; when off, Info lines reach neither the sink nor the file (Service,
    // Warning and Error lines always do).
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // True when an Info line would reach a sink or a capture: lines costly to build can be skipped.
    static bool Wanted();

    // Replaces the sink (stderr by default); an empty sink restores the default.
    static void SetSink(Sink sink);

    // Appends every line that passes the switch to the file at path, each line flushed as it is
    // written so that a crash keeps what came before it. A file past its size limit is moved to
    // "<path>.old" first. False (said on the sink) when the file cannot be opened.
    static bool OpenFile(const std::string& path);
    static void CloseFile();
    static constexpr long kFileSizeLimit = 1 << 20;
};

// Captures every line written while it lives, whatever the switch says, so tests can read
// messages the game writes after it has switched logging off.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view text) const;
    size_t Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    friend class Log;
    std::vector<std::string> lines_;
    LogCapture* previous_ = nullptr;
};

// Holds the lines its own thread writes while it lives, so that work done on a helper thread
// logs later, in order, on the thread that takes its result (Release): the log then reads
// the same whenever the helper ran.
class LogHold {
public:
    LogHold();
    ~LogHold();
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    std::vector<Line> Take() { return std::move(lines_); }
    // Writes held lines as if they were written now.
    static void Release(const std::vector<Line>& lines);

private:
    friend class Log;
    std::vector<Line> lines_;
    LogHold* previous_ = nullptr;
};

}  // namespace engine
