// Kills the real program at random moments while it buys upgrades with coins and videos, and
// checks after every kill that each purchase reached the store whole: the coins taken match the
// upgrades counted, and a video's upgrade and its used offer came together.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "drawing/DrawScene.h"
#include "drawing/UpgradeRules.h"
#include "framework/GameSaveData.h"
#include "tests/app/GameProcess.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

constexpr int kKills = 200;
constexpr int kLanes = 4;  // programs running side by side, each on its own store
constexpr const char* kStartCoinsKey = "KILL_LOOP_START_COINS";  // not a key of the game

// Two kinds of run. Coin runs buy a purchase every few frames from a large balance, no video
// ready; video runs buy one INK upgrade, then POWER asks for its video, which plays for three
// seconds under taps that reach nothing, and pays at its end.
struct RunKind {
    const char* name;
    int coins;
    int frames;
    const char* ad;
};
constexpr RunKind kCoinRun{"coins", 50000, 110, "none"};
constexpr RunKind kVideoRun{"video", 100, 240, "ready"};

// PLAY, then the three upgrade buttons in turn.
std::string WriteScript(const std::string& path) {
    std::ofstream out(path);
    out << "30 down 0 375 337\n32 up 0 375 337\n";
    const int xs[3] = {137, 375, 613};
    for (int f = 40, i = 0; f < kVideoRun.frames - 4; f += 7, ++i)
        out << f << " down 0 " << xs[i % 3] << " 79\n" << f + 2 << " up 0 " << xs[i % 3] << " 79\n";
    return path;
}

class Store {
public:
    explicit Store(const std::string& path) {
        // Read-write, as the game opens it: a journal left by the kill is rolled back first.
        if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) ok_ = false;
        sqlite3_busy_timeout(db_, 2000);
    }
    ~Store() { sqlite3_close(db_); }
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;
    bool ok() const { return ok_; }
    std::optional<int> Int(const std::string& key) {
        sqlite3_stmt* st = nullptr;
        std::optional<int> out;
        if (sqlite3_prepare_v2(db_, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) != SQLITE_OK) {
            ok_ = false;
            return out;
        }
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        const int rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) out = sqlite3_column_int(st, 0);
        else if (rc != SQLITE_DONE) ok_ = false;
        sqlite3_finalize(st);
        return out;
    }
    void Set(const std::string& key, int value) {
        const std::string sql = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('" + key + "', 0, " + std::to_string(value) + ")";
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ok_ = false;
    }

private:
    sqlite3* db_ = nullptr;
    bool ok_ = true;
};

// A store as the game makes it, holding only the starting coins (and, for the check, a note of them).
void FreshStore(const std::string& path, int coins) {
    for (const char* suffix : {"", "-journal"}) fs::remove(path + suffix);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
                 "PRAGMA application_id=1231964994; PRAGMA user_version=1;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Store store(path);
    store.Set(GameSaveData::HAVE_POINT, coins);
    store.Set(kStartCoinsKey, coins);
}

// Empty when the store holds whole purchases only; else what is wrong.
std::string CheckWhole(const std::string& path) {
    Store store(path);
    const int start = store.Int(kStartCoinsKey).value_or(-1);
    const int coins = store.Int(GameSaveData::HAVE_POINT).value_or(0);
    int expectedSpent = 0;
    std::string counts;
    for (int type = 0; type < DrawScene::UPGRADE_NUM; ++type) {
        const int count = store.Int(GameSaveData::PREF_UPGRADE + std::to_string(type)).value_or(0);
        const bool videoUsed = store.Int(DrawScene::PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO + std::to_string(type)).value_or(1) == 0;
        counts += " " + std::to_string(count) + (videoUsed ? "v" : "");
        // Coins never come back in these runs, so a type's video upgrade is its last one.
        if (videoUsed && count == 0) return "a used video offer without its upgrade:" + counts;
        for (int k = 0; k < count - (videoUsed ? 1 : 0); ++k) expectedSpent += UpgradeRules::Price(k);
    }
    if (!store.ok()) return "the store could not be read";
    if (start - coins != expectedSpent)
        return std::to_string(start - coins) + " coins taken for upgrades worth " + std::to_string(expectedSpent) + " (counts" +
               counts + ")";
    return "";
}

struct Lane {
    std::string dir, store, err;
    std::unique_ptr<GameProcess> game;
    Clock::time_point killAt;
    int runs = 0;
};

TEST(KillLoop, KillsAtRandomMomentsLeaveEveryPurchaseWhole) {
    // Minutes of whole-game runs: ./game.sh test (and so CI) runs it; a plain ctest run while
    // working skips it unless asked.
    if (!std::getenv("INKBLADE_FULL_TESTS")) GTEST_SKIP() << "set INKBLADE_FULL_TESTS=1 (./game.sh test does)";
    std::string pattern = (fs::temp_directory_path() / "kill-loop-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern;
    const std::string script = WriteScript(root + "/buy.input");
    auto args = [&](const Lane& lane, const RunKind& kind) {
        return std::vector<std::string>{"--headless", "--frames", std::to_string(kind.frames), "--seed", "3", "--ad", kind.ad,
                                        "--prefs", lane.store, "--input", script};
    };

    std::array<Lane, kLanes> lanes;
    for (int i = 0; i < kLanes; ++i) {
        lanes[i].dir = root + "/lane" + std::to_string(i);
        fs::create_directories(lanes[i].dir);
        lanes[i].store = lanes[i].dir + "/prefs.db";
        lanes[i].err = lanes[i].dir + "/stderr.txt";
    }

    // One whole run of each kind first: how long it lasts here, and that it gets to its purchases.
    auto wholeRun = [&](const RunKind& kind) {
        FreshStore(lanes[0].store, kind.coins);
        const auto started = Clock::now();
        GameProcess whole(args(lanes[0], kind), lanes[0].err, lanes[0].dir);
        EXPECT_EQ(whole.Wait(), 0) << kind.name << GameProcess::Read(lanes[0].err);
        const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
        EXPECT_EQ(CheckWhole(lanes[0].store), "") << kind.name;
        return std::uniform_int_distribution<long long>(0, micros);
    };
    auto coinMoment = wholeRun(kCoinRun);
    EXPECT_GE(Store(lanes[0].store).Int(GameSaveData::PREF_UPGRADE + std::string("2")).value_or(0), 2);
    auto videoMoment = wholeRun(kVideoRun);
    EXPECT_EQ(Store(lanes[0].store).Int(DrawScene::PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO + std::string("1")), 0);
    ASSERT_FALSE(HasFailure());

    std::mt19937 random(13);
    auto start = [&](Lane& lane) {
        // Per six runs: five coin runs on one store, each going on from what the kill left, then
        // a (longer) video run on a fresh one.
        const int step = lane.runs++ % 6;
        const bool video = step == 5;
        const RunKind& kind = video ? kVideoRun : kCoinRun;
        if (step == 0 || video) FreshStore(lane.store, kind.coins);
        lane.game = std::make_unique<GameProcess>(args(lane, kind), lane.err, lane.dir);
        lane.killAt = Clock::now() + std::chrono::microseconds(video ? videoMoment(random) : coinMoment(random));
    };
    for (Lane& lane : lanes) start(lane);

    int kills = 0;
    std::vector<std::string> faults;
    while (kills < kKills && faults.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (Lane& lane : lanes) {
            if (Clock::now() < lane.killAt) continue;
            if (lane.game->Kill() == 128 + SIGKILL) ++kills;
            const std::string fault = CheckWhole(lane.store);
            if (!fault.empty()) faults.push_back("run " + std::to_string(lane.runs) + " of " + lane.dir + ": " + fault);
            for (const auto& entry : fs::directory_iterator(lane.dir))
                if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                    faults.push_back("a kill left a damaged store in " + lane.dir);
            if (kills < kKills && faults.empty()) start(lane);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    for (Lane& lane : lanes) lane.game.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
