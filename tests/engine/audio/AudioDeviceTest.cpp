#include "engine/audio/AudioDevice.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Log.h"

using namespace engine;

namespace {

// Everything the process writes to stderr while it lives (the sound libraries write there
// directly, past our log).
class StderrToFile {
public:
    StderrToFile() {
        std::fflush(stderr);
        file_ = std::tmpfile();
        saved_ = dup(STDERR_FILENO);
        dup2(fileno(file_), STDERR_FILENO);
    }
    ~StderrToFile() { Restore(); std::fclose(file_); }
    std::string Text() {
        Restore();
        std::rewind(file_);
        std::string text;
        char buf[4096];
        for (size_t n; (n = std::fread(buf, 1, sizeof buf, file_)) > 0;) text.append(buf, n);
        return text;
    }

private:
    void Restore() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    FILE* file_ = nullptr;
    int saved_ = -1;
};

class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old, had_ = true;
        setenv(name, value, 1);
    }
    ~ScopedEnv() { had_ ? setenv(name_, old_.c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    std::string old_;
    bool had_ = false;
};

}  // namespace

// No such device: the sound library's own messages stay out of stderr, and the player reads one
// line saying that sound is off.
TEST(AudioDeviceTest, MissingDeviceIsOneLine) {
    AudioDevice::Close();
    ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
    ScopedEnv device("AUDIODEV", "inkblade-test-no-such-device");
    Log::SetSink({});
    bool enabled = Log::IsEnabled();
    Log::SetEnabled(true);
    StderrToFile err;
    bool opened = AudioDevice::Open();
    std::string text = err.Text();
    Log::SetEnabled(enabled);
    AudioDevice::Close();

    EXPECT_FALSE(opened);
    EXPECT_FALSE(AudioDevice::isOpen());
    std::istringstream lines(text);
    int count = 0;
    for (std::string line; std::getline(lines, line);) ++count;
    EXPECT_EQ(count, 1) << text;
    EXPECT_NE(text.find("sound is off"), std::string::npos) << text;
}
