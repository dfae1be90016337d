/*
 * Checks where log lines go: to a sink that a program can replace and to an optional file. The
 * fixture gives each test its own temporary folder and a sink that records every line it gets, so
 * tests can compare what was heard with what was written. Log is static, so TearDown must restore
 * the sink, the switch and the file.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::Log;
using engine::LogLevel;

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp overwrites the XXXXXX in place with a unique ending, so it needs a writable
        // string, and the folder's real name is known only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "log-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // The sink holds a pointer to this fixture, so it must be removed before the fixture is
        // destroyed.
        Log::SetSink([this](LogLevel level, const std::string& text) { seen.emplace_back(level, text); });
    }
    void TearDown() override {
        // The file is closed first, because its folder is deleted below.
        Log::CloseFile();
        Log::SetSink(nullptr);
        Log::SetEnabled(true);
        std::filesystem::remove_all(dir);
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::string dir;
    std::vector<std::pair<LogLevel, std::string>> seen;
};

// The switch the game turns off at start-up silences diagnostics, never a warning or an error.
TEST_F(LogTest, TheSwitchSilencesOnlyDiagnosticLines) {
    const std::string file = dir + "/inkblade.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetEnabled(false);
    Log::Info("diagnostic while off");
    Log::Warning("warning while off");
    Log::Error("error while off");
    Log::SetEnabled(true);
    Log::Info("diagnostic while on");
    Log::CloseFile();

    std::vector<std::string> texts;
    for (const auto& [level, text] : seen) texts.push_back(text);
    EXPECT_EQ(texts, (std::vector<std::string>{"warning while off", "error while off", "diagnostic while on"}));
    const std::string written = Read(file);
    EXPECT_EQ(written.find("diagnostic while off"), std::string::npos);
    EXPECT_NE(written.find("[warning] warning while off"), std::string::npos);
    EXPECT_NE(written.find("[error] error while off"), std::string::npos);
    EXPECT_NE(written.find("[info] diagnostic while on"), std::string::npos);
}

TEST_F(LogTest, TheFileAppendsAcrossRunsAndAnOversizedOneIsMovedAside) {
    const std::string file = dir + "/inkblade.log";
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Error("first run");
    // Opening again without closing stands in for a second run; the first run's line must still be
    // there.
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Error("second run");
    Log::CloseFile();
    const std::string both = Read(file);
    EXPECT_NE(both.find("first run"), std::string::npos);
    EXPECT_NE(both.find("second run"), std::string::npos);

    // Padding by the full limit on top of the two lines already written puts the file over it. The
    // temporary stream is closed at the end of this statement, so the bytes are on disk before
    // OpenFile looks at the size.
    std::ofstream(file, std::ios::app) << std::string(Log::kFileSizeLimit, 'x');
    ASSERT_TRUE(Log::OpenFile(file));
    Log::Error("after the limit");
    Log::CloseFile();
    EXPECT_EQ(Read(file).find("first run"), std::string::npos);
    EXPECT_NE(Read(file).find("after the limit"), std::string::npos);
    // The old lines are kept under the same name with .old added, and the log starts again in a
    // new file.
    EXPECT_NE(Read(file + ".old").find("second run"), std::string::npos);
}

TEST_F(LogTest, AFileThatCannotBeOpenedIsSaidAndTheSinkGoesOn) {
    EXPECT_FALSE(Log::OpenFile(dir + "/no-such-folder/inkblade.log"));
    // Calling back() on an empty vector is undefined, so the test stops here if nothing was
    // reported.
    ASSERT_FALSE(seen.empty());
    EXPECT_NE(seen.back().second.find("no-such-folder"), std::string::npos);
    Log::Error("still heard");
    EXPECT_EQ(seen.back().second, "still heard");
}

}  // namespace
