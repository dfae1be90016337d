// Kills the real program at random moments while it saves what changes together, and checks
// after every kill that the store holds the old or the new state of each such group: the hub's
// upgrades with the coins they cost and a video's upgrade with its used offer, a shop purchase
// with its coins, and a won fight's level with its pay.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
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

// Upgrade runs buy a hub upgrade every few frames from a large balance, no video ready; video
// runs buy one INK upgrade, then POWER asks for its video, which plays for three seconds under
// taps that reach nothing, and pays at its end. Shop runs buy the top hat in the skin shop.
// Win runs draw a sword and attack until the level 1 enemy is off, and the result screen
// pays the win; no video is ready, so its multiplier pays nothing more. A kill falls anywhere
// in a run from `killFrom` of its whole length on: the win's save comes late in its run.
struct RunKind {
    const char* name;
    const char* script;
    int coins;
    int level;
    int frames;
    const char* ad;
    double killFrom;
};

// PLAY, then the three upgrade buttons in turn.
void WriteUpgradeScript(std::ostream& out, int frames) {
    out << "30 down 0 375 337\n32 up 0 375 337\n";
    const int xs[3] = {137, 375, 613};
    for (int f = 40, i = 0; f < frames - 4; f += 7, ++i)
        out << f << " down 0 " << xs[i % 3] << " 79\n" << f + 2 << " up 0 " << xs[i % 3] << " 79\n";
}
// PLAY, the shop, the HAT tab, the top hat, BUY and YES.
void WriteShopScript(std::ostream& out) {
    out << "30 down 0 375 337\n32 up 0 375 337\n"
           "90 down 0 625 997\n92 up 0 625 997\n"
           "150 down 0 60 649\n152 up 0 60 649\n"
           "190 down 0 287 489\n192 up 0 287 489\n"
           "230 down 0 625 759\n232 up 0 625 759\n"
           "290 down 0 255 589\n292 up 0 255 589\n";
}
// PLAY, a blade and its guard, FIGHT, then ATTACK twice a second.
void WriteWinScript(std::ostream& out, int frames) {
    out << "30 down 0 375 337\n32 up 0 375 337\n"
           "80 drag 0 375 1000 375 420 40\n130 drag 0 250 560 500 560 20\n"
           "170 down 0 375 79\n172 up 0 375 79\n";
    for (int f = 400; f < frames - 4; f += 25) out << f << " down 0 637 197\n" << f + 2 << " up 0 637 197\n";
}

constexpr RunKind kUpgradeRun{"upgrades", "upgrades.input", 50000, 1, 110, "none", 0.0};
constexpr RunKind kVideoRun{"video", "upgrades.input", 100, 1, 240, "ready", 0.0};
constexpr RunKind kShopRun{"shop", "shop.input", 5000, 6, 440, "none", 0.5};
constexpr RunKind kWinRun{"win", "win.input", 40, 1, 850, "none", 0.5};

void WriteScripts(const std::string& dir) {
    std::ofstream upgrades(dir + "/" + kUpgradeRun.script), shop(dir + "/" + kShopRun.script), win(dir + "/" + kWinRun.script);
    WriteUpgradeScript(upgrades, kVideoRun.frames);
    WriteShopScript(shop);
    WriteWinScript(win, kWinRun.frames);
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
    // The keys starting with `prefix` that hold 1, in order.
    std::string KeysSet(const std::string& prefix) {
        sqlite3_stmt* st = nullptr;
        std::string out;
        if (sqlite3_prepare_v2(db_, "SELECT key FROM prefs WHERE substr(key, 1, length(?1)) = ?1 AND value = 1 ORDER BY key", -1,
                               &st, nullptr) != SQLITE_OK) {
            ok_ = false;
            return out;
        }
        sqlite3_bind_text(st, 1, prefix.c_str(), -1, SQLITE_TRANSIENT);
        int rc;
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) out += std::string(" ") + reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        if (rc != SQLITE_DONE) ok_ = false;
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

// A store as the game makes it, holding only the run's starting coins and level (and, for the
// check, a note of the coins).
void FreshStore(const std::string& path, const RunKind& kind) {
    for (const char* suffix : {"", "-journal"}) fs::remove(path + suffix);
    sqlite3* db = nullptr;
    sqlite3_open(path.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL);"
                 "PRAGMA application_id=1231964994; PRAGMA user_version=1;",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
    Store store(path);
    store.Set(GameSaveData::HAVE_POINT, kind.coins);
    store.Set(GameSaveData::PREF_HIGH_LEVEL, kind.level);
    store.Set(kStartCoinsKey, kind.coins);
}

// Empty when the store holds whole hub purchases only; else what is wrong.
std::string CheckUpgrades(const std::string& path) {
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

// The values of the group a shop or win run saves together, as text; empty when the store
// cannot be read.
std::string Group(const RunKind& kind, const std::string& path) {
    Store store(path);
    std::string values = "coins " + std::to_string(store.Int(GameSaveData::HAVE_POINT).value_or(0));
    if (&kind == &kShopRun) values += ", unlocked:" + store.KeysSet(GameSaveData::IS_SKIN_UNLOCK);
    if (&kind == &kWinRun) values += ", level " + std::to_string(store.Int(GameSaveData::PREF_HIGH_LEVEL).value_or(1));
    return store.ok() ? values : "";
}

struct Lane {
    std::string dir, store, err;
    std::unique_ptr<GameProcess> game;
    const RunKind* kind = nullptr;
    Clock::time_point killAt;
    int runs = 0;
};

TEST(KillLoop, KillsAtRandomMomentsLeaveEveryGroupOldOrNew) {
    // Minutes of whole-game runs: ./game.sh test (and so CI) runs it; a plain ctest run while
    // working skips it unless asked.
    if (!std::getenv("INKBLADE_FULL_TESTS")) GTEST_SKIP() << "set INKBLADE_FULL_TESTS=1 (./game.sh test does)";
    std::string pattern = (fs::temp_directory_path() / "kill-loop-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const std::string root = pattern;
    WriteScripts(root);
    auto args = [&](const Lane& lane, const RunKind& kind) {
        return std::vector<std::string>{"--headless", "--frames", std::to_string(kind.frames), "--seed", "3", "--ad", kind.ad,
                                        "--prefs", lane.store, "--input", root + "/" + kind.script};
    };

    std::array<Lane, kLanes> lanes;
    for (int i = 0; i < kLanes; ++i) {
        lanes[i].dir = root + "/lane" + std::to_string(i);
        fs::create_directories(lanes[i].dir);
        lanes[i].store = lanes[i].dir + "/prefs.db";
        lanes[i].err = lanes[i].dir + "/stderr.txt";
    }

    // One whole run of each kind first, side by side as the lanes run later: how long it lasts
    // here, that it gets to its saves, and the group's state before and after them.
    struct Whole {
        std::uniform_int_distribution<long long> moment;
        std::string before, after;
    };
    const RunKind* wholeKinds[kLanes] = {&kUpgradeRun, &kVideoRun, &kShopRun, &kWinRun};
    std::array<Whole, kLanes> wholes;
    {
        std::array<std::unique_ptr<GameProcess>, kLanes> runs;
        const auto started = Clock::now();
        for (int i = 0; i < kLanes; ++i) {
            FreshStore(lanes[i].store, *wholeKinds[i]);
            wholes[i].before = Group(*wholeKinds[i], lanes[i].store);
            runs[i] = std::make_unique<GameProcess>(args(lanes[i], *wholeKinds[i]), lanes[i].err, lanes[i].dir);
        }
        for (int i = 0; i < kLanes; ++i) {
            EXPECT_EQ(runs[i]->Wait(), 0) << wholeKinds[i]->name << GameProcess::Read(lanes[i].err);
            const long long micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - started).count();
            wholes[i].moment = std::uniform_int_distribution<long long>(static_cast<long long>(micros * wholeKinds[i]->killFrom), micros);
            wholes[i].after = Group(*wholeKinds[i], lanes[i].store);
        }
    }
    Whole& upgrades = wholes[0];
    Whole& video = wholes[1];
    Whole& shop = wholes[2];
    Whole& win = wholes[3];
    EXPECT_EQ(CheckUpgrades(lanes[0].store), "");
    EXPECT_GE(Store(lanes[0].store).Int(GameSaveData::PREF_UPGRADE + std::string("2")).value_or(0), 2);
    EXPECT_EQ(CheckUpgrades(lanes[1].store), "");
    EXPECT_EQ(Store(lanes[1].store).Int(DrawScene::PREF_CAN_SHOW_UPGRADE_REWARD_VIDEO + std::string("1")), 0);
    EXPECT_EQ(shop.before, "coins 5000, unlocked:");
    EXPECT_NE(shop.after.find("coins 4000, unlocked: " + std::string(GameSaveData::IS_SKIN_UNLOCK)), std::string::npos) << shop.after;
    EXPECT_EQ(win.before, "coins 40, level 1");
    EXPECT_NE(win.after.find(", level 2"), std::string::npos) << win.after << "\n" << GameProcess::Read(lanes[3].err);
    EXPECT_NE(win.after, "coins 40, level 2");
    ASSERT_FALSE(HasFailure());

    std::mt19937 random(13);
    auto start = [&](Lane& lane) {
        // Per six runs: three upgrade runs on one store, each going on from what the kill left,
        // then a video, a shop and a win run, each on a fresh store.
        const int step = lane.runs++ % 6;
        const RunKind* kinds[6] = {&kUpgradeRun, &kUpgradeRun, &kUpgradeRun, &kVideoRun, &kShopRun, &kWinRun};
        lane.kind = kinds[step];
        if (step != 1 && step != 2) FreshStore(lane.store, *lane.kind);
        lane.game = std::make_unique<GameProcess>(args(lane, *lane.kind), lane.err, lane.dir);
        Whole& whole = lane.kind == &kUpgradeRun ? upgrades : lane.kind == &kVideoRun ? video : lane.kind == &kShopRun ? shop : win;
        lane.killAt = Clock::now() + std::chrono::microseconds(whole.moment(random));
    };
    for (Lane& lane : lanes) start(lane);

    int kills = 0, shopNew = 0, winNew = 0;
    std::vector<std::string> faults;
    while (kills < kKills && faults.empty()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        for (Lane& lane : lanes) {
            if (Clock::now() < lane.killAt) continue;
            if (lane.game->Kill() == 128 + SIGKILL) ++kills;
            const std::string where = lane.kind->name + std::string(" run ") + std::to_string(lane.runs) + " of " + lane.dir + ": ";
            if (lane.kind == &kShopRun || lane.kind == &kWinRun) {
                const Whole& whole = lane.kind == &kShopRun ? shop : win;
                const std::string now = Group(*lane.kind, lane.store);
                if (now != whole.before && now != whole.after)
                    faults.push_back(where + "the store holds \"" + now + "\", neither \"" + whole.before + "\" nor \"" + whole.after + "\"");
                (lane.kind == &kShopRun ? shopNew : winNew) += now == whole.after;
            } else if (const std::string fault = CheckUpgrades(lane.store); !fault.empty()) {
                faults.push_back(where + fault);
            }
            for (const auto& entry : fs::directory_iterator(lane.dir))
                if (entry.path().filename().string().find(".damaged-") != std::string::npos)
                    faults.push_back("a kill left a damaged store in " + lane.dir);
            if (kills < kKills && faults.empty()) start(lane);
        }
    }
    EXPECT_TRUE(faults.empty()) << ::testing::PrintToString(faults);
    // For the reader: how many of the kills came after the shop's and the win's saves.
    std::printf("kill loop: %d kills; the shop's purchase was in the store after %d of its kills, the win's pay after %d\n",
                kills, shopNew, winNew);
    for (Lane& lane : lanes) lane.game.reset();
    std::error_code ec;
    fs::remove_all(root, ec);
}

}  // namespace
