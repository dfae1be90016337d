// The real program, run as a player runs it: what it says and how it ends.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/PlayerPrefs.h"
#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// Each case gets a temporary folder of its own for the store, the log, the data folder and stderr.
// Runs within one case share the store unless they are given another path.
class GameProgram : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X in place, so afterwards the string holds the real folder
        // name.
        std::string pattern = (fs::temp_directory_path() / "game-program-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        prefs = dir + "/prefs.db";
    }
    void TearDown() override {
        // A case may have opened the store in this process, so it is switched to memory before its
        // file is deleted.
        engine::PlayerPrefs::UseMemory();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Runs to the end; answers the exit code and keeps stderr in `err`.
    int Run(const std::vector<std::string>& args, const std::string& workDir = {}) {
        // Each run truncates stderr.txt, so err holds the text of the latest run alone.
        GameProcess game(args, dir + "/stderr.txt", dir + "/data", workDir);
        EXPECT_TRUE(game.Started());
        const int code = game.Wait();
        err = GameProcess::Read(dir + "/stderr.txt");
        return code;
    }
    std::string Log() const { return GameProcess::Read(dir + "/inkblade.log"); }
    // Climbs from tests/app to tests, then down into content, so the script is found by the path
    // this source was compiled under.
    static std::string Script() { return (fs::path(__FILE__).parent_path().parent_path() / "content/hub_play.input").string(); }

    std::string dir, prefs, err;
};

TEST_F(GameProgram, AScreenshotThatCannotBeWrittenIsAnErrorAndFailsTheRun) {
    // The command line itself is acceptable, as frame 5 lies within the 8; the missing folder
    // makes the write fail during the run, hence 1 and not the 64 of a refused line.
    EXPECT_EQ(Run({"--headless", "--frames", "8", "--prefs", prefs, "--screenshot", dir + "/no-folder/shot.png@5"}), 1);
    EXPECT_NE(err.find("[error] Screenshot '" + dir + "/no-folder/shot.png' could not be written"), std::string::npos) << err;
    EXPECT_NE(Log().find("[error] Screenshot"), std::string::npos);

    // The same run with a folder that exists, and with the last frame of the 8, ends with 0, which
    // pins the failure above on the path.
    EXPECT_EQ(Run({"--headless", "--frames", "8", "--prefs", prefs, "--screenshot", dir + "/shot.png@7"}), 0) << err;
    EXPECT_TRUE(fs::exists(dir + "/shot.png"));
}

// A view in place of the preference table reads like a store, yet takes no write.
TEST_F(GameProgram, AStoreThatCannotBeWrittenIsSaidOnceAndTheGamePlaysOn) {
    // The store is first made through the game's own class, so the table has its real columns, and
    // closed before SQLite alters the file directly.
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    engine::PlayerPrefs::SetInt("HAVE_POINT", 500);
    engine::PlayerPrefs::Close();
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(prefs.c_str(), &db), SQLITE_OK);
    // SQLite refuses writes to a view that has no INSTEAD OF trigger, while the 500 stays readable
    // through the renamed table.
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT key, kind, value FROM kept;",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);

    // The shipped play: draw, upgrade with the stored coins, fight.
    EXPECT_EQ(Run({"--headless", "--frames", "660", "--seed", "5", "--prefs", prefs, "--input", Script(), "--screenshot",
                   dir + "/fight.png@659"}),
              0)
        << err;
    // Counted rather than searched for, so a message repeated at each failed write fails the case.
    EXPECT_EQ(GameProcess::Count(err, "can be read but not written"), 1u) << err;
    EXPECT_EQ(GameProcess::Count(Log(), "can be read but not written"), 1u);
    EXPECT_TRUE(fs::exists(dir + "/fight.png"));
}

// Holding S writes the game view in a developer run, and does nothing in a player's run.
TEST_F(GameProgram, TheScreenshotKeyWorksOnlyInADeveloperRun) {
    const std::string script = dir + "/keys.input";
    std::ofstream(script) << "40 key s down\n44 key s up\n";
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer);
        // The picture is looked for in the working folder, so each run has its own and one run's
        // file cannot pass for the other's.
        const std::string work = dir + (developer ? "/developer" : "/player");
        fs::create_directories(work);
        std::vector<std::string> args{"--headless", "--frames", "60", "--prefs", prefs, "--input", script};
        if (developer) args.push_back("--developer");
        EXPECT_EQ(Run(args, work), 0) << err;
        EXPECT_EQ(fs::exists(work + "/ScreenShot.png"), developer);
    }
    // The check for existence would also pass on an empty or cut-off file; the size rules that
    // out.
    EXPECT_GT(fs::file_size(dir + "/developer/ScreenShot.png"), 1000u);
}

TEST_F(GameProgram, ABadCommandLineIsRefusedWithTheUsageLine) {
    // Three kinds of refusal: an empty value, a seed one past the largest 32-bit number, and two
    // flags that are valid alone but clash, since frame 5 is not among 5 frames counted from 0.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"--prefs", ""},
                                                 std::vector<std::string>{"--seed", "4294967296"},
                                                 std::vector<std::string>{"--frames", "5", "--screenshot", "x.png@5"}}) {
        EXPECT_EQ(Run(args), 64) << args[0];
        EXPECT_NE(err.find("usage: inkblade"), std::string::npos) << err;
    }
}

}  // namespace
