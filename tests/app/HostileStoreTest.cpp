// The real program on a store whose every number is out of range: the selections, counters,
// levels and modes a player's store holds, each set to -1, a huge value, INT_MAX or INT_MIN. The
// game must start, play the scripted way into a fight and end cleanly every time.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/GameSaveData.h"
#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;

namespace {

// The stored numbers that name a thing or count one, by the names the game keeps them under.
std::vector<std::string> IndexKeys() {
    using G = GameSaveData;
    std::vector<std::string> keys{G::HAVE_POINT, G::PREV_HAVE_POINT, G::PREV_COLOR_NO, G::SELECT_SWORD_NO,
                                  G::SELECT_WEAPON_NO, G::SELECT_ENEMY_WEAPON_NO, G::SELECT_INK_NO,
                                  G::SELECT_SWORD_EFFECT_NO, G::SELECT_SKIN_TYPE, G::PREF_SELECT_BONUS_STAGE_NO,
                                  G::PREF_IS_BONUS_STAGE, G::PREF_HIGH_LEVEL, G::PREF_EVERY_10_STAGE_NO,
                                  G::PREF_CHALLENGE_MODE, G::PREF_MINI_GAME_MODE, G::PREF_STAGE_OBJECT,
                                  G::PREF_BEFORE_STAGE_OBJECT, G::PREF_OPEN_ATTACK_BUTTON, G::PREF_PLAYER_COUNTRY,
                                  G::PREF_DEBUG_STAGE_NO, G::PREF_DEBUG_MY_WEAPON_NO, G::PREF_DEBUG_ENEMY_WEAPON_NO};
    for (int i = 0; i < 8; ++i) {
        keys.push_back(G::SELECT_SKIN_NO + std::to_string(i));
        keys.push_back(G::PREF_UPGRADE + std::to_string(i));
        keys.push_back(G::PREF_STRONG_ENEMY_STAGE_LEVEL + std::to_string(i));
    }
    return keys;
}

bool Exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

// Every number the store holds, and every index key, set to `value`.
void MakeHostile(const std::string& path, long long value) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string v = std::to_string(value);
    EXPECT_TRUE(Exec(db, "BEGIN; UPDATE prefs SET value = " + v + " WHERE kind = 0;"));
    for (const std::string& key : IndexKeys())
        EXPECT_TRUE(Exec(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('" + key + "', 0, " + v + ");"));
    EXPECT_TRUE(Exec(db, "COMMIT;"));
    sqlite3_close(db);
}

std::string Script(const char* name) {
    return (fs::path(__FILE__).parent_path().parent_path() / "content" / name).string();
}

TEST(HostileStore, EveryNumberOutOfRangeStillPlaysIntoAFightAndEndsCleanly) {
    if (!std::getenv("INKBLADE_FULL_TESTS")) GTEST_SKIP() << "set INKBLADE_FULL_TESTS=1 (./game.sh test does)";
    std::string pattern = (fs::temp_directory_path() / "hostile-store-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern;
    auto play = [&](const std::string& dir, const char* script) {
        return std::vector<std::string>{"--headless", "--frames", "1500", "--seed", "5", "--ad", "ready",
                                        "--prefs", dir + "/prefs.db", "--input", Script(script)};
    };
    // A store as a player's looks after a while: the hub's purchases and a fight.
    const std::string base = root + "/base";
    fs::create_directories(base);
    for (const char* script : {"hub_play.input", "battle_play.input"}) {
        GameProcess game(play(base, script), base + "/stderr.txt", base);
        ASSERT_EQ(game.Wait(), 0) << script << GameProcess::Read(base + "/stderr.txt");
    }

    const long long values[] = {-1, 1000000, INT_MAX, INT_MIN};
    std::vector<std::unique_ptr<GameProcess>> games;
    for (long long value : values) {
        const std::string dir = root + "/v" + std::to_string(value);
        fs::create_directories(dir);
        fs::copy_file(base + "/prefs.db", dir + "/prefs.db");
        MakeHostile(dir + "/prefs.db", value);
        games.push_back(std::make_unique<GameProcess>(play(dir, "battle_play.input"), dir + "/stderr.txt", dir));
    }
    for (size_t i = 0; i < games.size(); ++i) {
        const std::string dir = root + "/v" + std::to_string(values[i]);
        SCOPED_TRACE("every number " + std::to_string(values[i]));
        const int code = games[i]->Wait();
        const std::string err = GameProcess::Read(dir + "/stderr.txt");
        EXPECT_EQ(code, 0) << err;
        EXPECT_EQ(err.find("runtime error:"), std::string::npos) << err;
        EXPECT_EQ(err.find("AddressSanitizer"), std::string::npos) << err;
        // The fight began: the level event is sent when it does.
        EXPECT_NE(err.find("level started"), std::string::npos) << err;
    }
    std::error_code ec;
    if (!HasFailure()) fs::remove_all(root, ec);
}

}  // namespace
