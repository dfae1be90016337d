/*
 * Runs a static key-value store against real SQLite files in a temporary folder and checks what
 * reaches the disk, what stays only in memory and what gets logged. The store's state is shared by
 * the whole process, so the fixture resets it to memory around each test. Tests that need a crash,
 * an unsaved exit or another user fork a child, and they close the store first so that no open
 * database or writer thread crosses the fork. Parameterised suites feed damaged and unwritable
 * files through one scenario each. The last test kills a process while it saves and accepts only a
 * complete state afterwards.
 */
#include "engine/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "engine/Log.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::PlayerPrefs;
using namespace std::string_literals;

namespace {

// Reads in binary mode so that comparisons are byte for byte. A file that cannot be opened gives
// an empty string, not an error.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces whatever the file held. The stream closes when the function returns, so the bytes can
// be read back straight away.
void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// A second, independent connection to the file, as another process would have.
class RawDb {
public:
    explicit RawDb(const std::string& path) { sqlite3_open(path.c_str(), &db_); }
    // Closing also rolls back a transaction left open, which is how the lock tests let go of the
    // file at the end of their block.
    ~RawDb() { sqlite3_close(db_); }
    // Not copyable, since two objects would close the same handle.
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;
    // Runs all statements in the string, separated by semicolons, and returns the SQLite result
    // code; the lock tests check it to be sure that they hold the lock.
    int Exec(const std::string& sql) { return sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr); }

private:
    sqlite3* db_ = nullptr;
};

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so pattern must be a writable
        // buffer and is copied to dir_ only afterwards. The folder it makes is open to its owner
        // alone, which matters to the tests that change user.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        path_ = dir_ + "/prefs.db";
        // Values left by an earlier test in the same process would otherwise show up here, as the
        // store is static.
        PlayerPrefs::UseMemory();
    }
    void TearDown() override {
        // Leaves the file before its folder is deleted.
        PlayerPrefs::UseMemory();
        std::error_code ec;
        // The error code overload does not throw, so a failed cleanup does not fail the test.
        fs::remove_all(dir_, ec);
    }

    // Reopens the file as a new launch of the game would.
    void Reopen() {
        // Drops the values held in memory, so that what is read after the Open can only come from
        // the file. Tests save before they call this.
        PlayerPrefs::UseMemory();
        ASSERT_TRUE(PlayerPrefs::Open(path_));
    }

    // Runs body in a child process that ends without any save or close.
    static void InChildThatExits(const std::function<void()>& body) {
        // Only the calling thread lives on in the child, and an SQLite connection must not be
        // carried across a fork. Callers therefore Close the store first and let body open it
        // again.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            body();
            // _exit skips static destructors and exit handlers, so nothing gets a late chance to
            // save, and the child does not go on to run the remaining tests.
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // Fails if a signal ended the child. What body saw is not reported back, so the parent
        // judges by the file.
        ASSERT_TRUE(WIFEXITED(status));
    }

    std::string dir_;
    std::string path_;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripThroughFileWithTheirTypes) {
    // The s suffix keeps the zero byte and the text behind it; a plain C string would end there.
    // The last byte is not valid UTF-8, so the value must be stored by length and as raw bytes.
    // Quote, semicolon and dashes would break SQL built by pasting text together.
    const std::string tricky = "a|b||c \xE3\x82\xA4\xE3\x83\xB3\xE3\x82\xAF \xC3\xBC'\";--\0tail\xFF"s;
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("HAVE_POINT", 9999999);
    PlayerPrefs::SetInt("min", INT_MIN);
    PlayerPrefs::SetInt("max", INT_MAX);
    PlayerPrefs::SetFloat("volume", -0.125f);
    PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
    PlayerPrefs::SetFloat("inf", std::numeric_limits<float>::infinity());
    PlayerPrefs::SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    PlayerPrefs::SetString("PREF_PLAYER_NAME", tricky);
    PlayerPrefs::SetString("empty", "");
    PlayerPrefs::SetString("key with 'quotes' and \xE6\x97\xA5", "v");
    // Saved as an int first, so the string set after the Save has to replace a row that is already
    // in the file. Close writes that second value.
    PlayerPrefs::SetInt("retyped", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("retyped", "now a string");  // a later save replaces value and type
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("HAVE_POINT"), 9999999);
    EXPECT_EQ(PlayerPrefs::GetInt("min"), INT_MIN);
    EXPECT_EQ(PlayerPrefs::GetInt("max"), INT_MAX);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), -0.125f);
    EXPECT_EQ(PlayerPrefs::GetFloat("tiny"), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(PlayerPrefs::GetFloat("inf"), std::numeric_limits<float>::infinity());
    // NaN is not equal to itself, so EXPECT_EQ cannot be used. The default of 1.0 makes a lost
    // value fail the check.
    EXPECT_TRUE(std::isnan(PlayerPrefs::GetFloat("nan", 1.0f)));
    EXPECT_EQ(PlayerPrefs::GetString("PREF_PLAYER_NAME"), tricky);
    // An empty string is a stored value and differs from a missing key: the default must not take
    // its place.
    EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
    EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
    EXPECT_EQ(PlayerPrefs::GetString("key with 'quotes' and \xE6\x97\xA5"), "v");
    EXPECT_EQ(PlayerPrefs::GetString("retyped"), "now a string");
    EXPECT_EQ(PlayerPrefs::GetInt("retyped", -1), -1);
    // The type survives the file too.
    EXPECT_EQ(PlayerPrefs::GetFloat("HAVE_POINT", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("volume", "d"), "d");
}

// Needs no file, as SetUp has already put the store in memory.
TEST_F(PlayerPrefsTest, MissingOrWrongTypeReadsAsDefault) {
    PlayerPrefs::SetInt("i", 7);
    PlayerPrefs::SetFloat("f", 1.5f);
    PlayerPrefs::SetString("s", "12");

    EXPECT_FALSE(PlayerPrefs::HasKey("absent"));
    EXPECT_EQ(PlayerPrefs::GetInt("absent"), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("absent"), 0.0f);
    EXPECT_EQ(PlayerPrefs::GetString("absent"), "");
    EXPECT_EQ(PlayerPrefs::GetString("absent", "x"), "x");

    // Nothing is converted between types: the string "12" does not read as the int 12, and the int
    // 7 does not read as 7.0. The caller's default comes back instead, while HasKey stays true.
    EXPECT_EQ(PlayerPrefs::GetInt("f", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("s", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetFloat("s", -1.0f), -1.0f);
    EXPECT_EQ(PlayerPrefs::GetString("i", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_TRUE(PlayerPrefs::HasKey("i") && PlayerPrefs::HasKey("f") && PlayerPrefs::HasKey("s"));

    // A key holds one value of one type, so setting a float takes the int away.
    PlayerPrefs::SetFloat("i", 3.0f);
    EXPECT_EQ(PlayerPrefs::GetInt("i", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("i"), 3.0f);

    // Entering memory mode again starts from an empty store.
    PlayerPrefs::UseMemory();
    EXPECT_FALSE(PlayerPrefs::HasKey("f"));
}

TEST_F(PlayerPrefsTest, DeletesArePersistedBySave) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::SetString("c", "3");
    ASSERT_TRUE(PlayerPrefs::Save());
    // The key is already in the file, so the next Save must remove its row and not merely leave it
    // out. Deleting a key that was never set does not make that Save fail.
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("never-set");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetInt("b"), 2);
    EXPECT_EQ(PlayerPrefs::GetString("c"), "3");

    // Order within one save counts: the clear comes first, then set 4, delete and set 5, which
    // leaves "after" at 5 and nothing else in the file.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 4);  // a set after DeleteAll survives it in the same save
    PlayerPrefs::DeleteKey("after");
    PlayerPrefs::SetInt("after", 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    ASSERT_TRUE(PlayerPrefs::Save());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 5);
}

TEST_F(PlayerPrefsTest, ChangesWithoutSaveAreLostWhenTheProcessEnds) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetString("name", "old");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    // Covers a changed, an added and a deleted key, none of which may reach the file without Save
    // or Close.
    InChildThatExits([this] {
        PlayerPrefs::Open(path_);
        PlayerPrefs::SetString("name", "new");
        PlayerPrefs::SetInt("added", 2);
        PlayerPrefs::DeleteKey("kept");
    });
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "old");
    EXPECT_FALSE(PlayerPrefs::HasKey("added"));
    PlayerPrefs::Close();

    // Delete-all is tried on its own because it clears the whole store and not single keys; it too
    // must wait for a save.
    InChildThatExits([this] {
        PlayerPrefs::Open(path_);
        PlayerPrefs::DeleteAll();
    });
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 1);
}

TEST_F(PlayerPrefsTest, CloseSavesPendingChanges) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("x", 3);
    PlayerPrefs::Close();
    // After Close the values are gone from memory, so the check below reads from the file.
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    EXPECT_EQ(PlayerPrefs::GetInt("x"), 3);
}

// One way to put something at the store's path that Open must not accept as a store.
struct DamagedCase {
    const char* name;
    std::string (*make)(const std::string& path);  // writes the file, returns its bytes
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of DamagedCase.
// Without it, failures would print the struct's raw bytes.
void PrintTo(const DamagedCase& c, std::ostream* os) { *os << c.name; }

std::string RandomBytes(const std::string& path) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string bytes(8192, '\0');
    for (char& c : bytes) c = static_cast<char>(rng());
    WriteBytes(path, bytes);
    return bytes;
}

std::string TextFile(const std::string& path) {
    WriteBytes(path, "HAVE_POINT=500\nPREF_HIGH_LEVEL=12\n");
    return ReadBytes(path);
}

std::string ForeignDatabase(const std::string& path) {
    {
        // The inner block closes the connection before the file is read, so the returned bytes are
        // the finished file.
        RawDb db(path);
        db.Exec("CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('x', 1);");
    }
    return ReadBytes(path);
}

std::string ForeignTableInOurFile(const std::string& path) {
    // Our marker but not our table: a different format must not be read as ours.
    {
        RawDb db(path);
        db.Exec("CREATE TABLE prefs (name TEXT); PRAGMA application_id=1231964994; PRAGMA user_version=1;");
    }
    return ReadBytes(path);
}

// Fills about 40000 bytes of values so that the file spans many pages, then damages it from offset
// 4196 on. The SQLite header at the start stays intact, so the file still looks like a database
// and the fault shows only when the rows are read.
std::string OurFileWithBrokenPages(const std::string& path) {
    PlayerPrefs::Open(path);
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
    std::string bytes = ReadBytes(path);
    // Every seventh byte is overwritten with the low eight bits of i * 31: at 4196 that is 130076,
    // which leaves 28.
    for (size_t i = 4096 + 100; i < bytes.size(); i += 7) bytes[i] = static_cast<char>(i * 31);
    WriteBytes(path, bytes);
    return bytes;
}

std::string OurFileCutShort(const std::string& path) {
    // A copy or a disk that stopped half way: the header promises pages that are not there.
    PlayerPrefs::Open(path);
    for (int i = 0; i < 400; ++i) PlayerPrefs::SetString("key" + std::to_string(i), std::string(100, 'v'));
    PlayerPrefs::Close();
    // Keeps the first 5096 bytes, so the cut falls inside the second block of 4096.
    std::string bytes = ReadBytes(path).substr(0, 4096 + 1000);
    WriteBytes(path, bytes);
    return bytes;
}

// Joins the file fixture with GetParam, which TEST_P needs.
class PlayerPrefsDamagedTest : public PlayerPrefsTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(PlayerPrefsDamagedTest, FileIsMovedAsideAndStoreStartsEmpty) {
    const std::string original = GetParam().make(path_);
    ASSERT_FALSE(original.empty());
    // Takes the first backup name, so Open has to pick the next number and must not overwrite an
    // older backup.
    WriteBytes(path_ + ".damaged-1", "an earlier damaged file");

    {
        LogCapture log;
        // Open returns false because the saved values were not loaded, yet the store is usable:
        // the Save further down succeeds in a new file.
        EXPECT_FALSE(PlayerPrefs::Open(path_));
        EXPECT_EQ(log.Count("moved it to '" + path_ + ".damaged-2'"), 1u) << ::testing::PrintToString(log.Lines());
    }
    EXPECT_EQ(ReadBytes(path_ + ".damaged-2"), original);
    EXPECT_EQ(ReadBytes(path_ + ".damaged-1"), "an earlier damaged file");
    // These are keys that some of the makers wrote, so finding one would mean that part of the
    // damaged content was taken over.
    EXPECT_FALSE(PlayerPrefs::HasKey("key0"));
    EXPECT_FALSE(PlayerPrefs::HasKey("HAVE_POINT"));

    // The fresh file at the old place works.
    PlayerPrefs::SetInt("HAVE_POINT", 10);
    EXPECT_TRUE(PlayerPrefs::Save());
    // Reopen asserts that Open now returns true, so the replacement counts as a sound store at the
    // next launch.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("HAVE_POINT"), 10);
    EXPECT_EQ(ReadBytes(path_ + ".damaged-2"), original);
}

// The last argument names the tests after the case. GoogleTest accepts only letters, digits and
// underscores there.
INSTANTIATE_TEST_SUITE_P(Files, PlayerPrefsDamagedTest,
                         ::testing::Values(DamagedCase{"RandomBytes", RandomBytes}, DamagedCase{"TextFile", TextFile},
                                           DamagedCase{"ForeignDatabase", ForeignDatabase},
                                           DamagedCase{"ForeignTableInOurFile", ForeignTableInOurFile},
                                           DamagedCase{"OurFileWithBrokenPages", OurFileWithBrokenPages},
                                           DamagedCase{"OurFileCutShort", OurFileCutShort}),
                         [](const auto& info) { return std::string(info.param.name); });

// Stores that read but cannot be written. Each gets a saved value first, then is made unwritable.
struct UnwritableCase {
    const char* name;
    void (*make)(const std::string& dir, const std::string& path);
};

// Opens the folder to everyone, since mkdtemp made it private to its owner and the child may run
// as another user. The file's own mode is then the only obstacle.
void ReadOnlyFile(const std::string& dir, const std::string& path) {
    fs::permissions(dir, fs::perms::all);
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// The file itself may be written, but SQLite has to create its journal beside it, and a folder
// without write permission refuses that. The exec bits stay so that the file can still be reached.
void ReadOnlyFolder(const std::string& dir, const std::string& path) {
    fs::permissions(path, fs::perms::all);
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read | fs::perms::group_exec |
                             fs::perms::others_read | fs::perms::others_exec);
}

// Reading prefs works as before, but SQLite refuses to write to a view that has no triggers.
// Permissions are opened wide so that the schema alone stops the write.
void ViewInPlaceOfTheTable(const std::string& dir, const std::string& path) {
    {
        RawDb db(path);
        db.Exec("ALTER TABLE prefs RENAME TO kept; CREATE VIEW prefs AS SELECT key, kind, value FROM kept;");
    }
    fs::permissions(dir, fs::perms::all);
    fs::permissions(path, fs::perms::all);
}

class PlayerPrefsUnwritableTest : public PlayerPrefsTest, public ::testing::WithParamInterface<UnwritableCase> {};

TEST_P(PlayerPrefsUnwritableTest, IsSaidOnceAtOpenAndTheValuesPlayOnInMemory) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("HAVE_POINT", 500);
    PlayerPrefs::Close();
    GetParam().make(dir_, path_);
    // Taken after make, because the view case changes the file itself.
    const std::string before = ReadBytes(path_);

    // As a player runs the game: root may write anywhere, so the child first becomes nobody.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group must change first, since the process loses the right to do so once it has
        // given up root. When the tests run as an ordinary user, the file modes already bind and
        // nothing changes.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(10);
        LogCapture log;
        // Each exit code names the step that failed, since GoogleTest failures in the child would
        // not reach the parent.
        if (PlayerPrefs::Open(path_)) _exit(11);
        if (log.Count("can be read but not written") != 1 || log.Lines().size() != 1) _exit(12);
        if (PlayerPrefs::GetInt("HAVE_POINT") != 500) _exit(13);
        PlayerPrefs::SetInt("HAVE_POINT", 400);
        // Save reports failure, but the new value 400 stays readable for the rest of the session.
        if (PlayerPrefs::Save() || PlayerPrefs::GetInt("HAVE_POINT") != 400) _exit(14);
        PlayerPrefs::Close();
        // Neither the failed Save nor Close may add to the one line that Open logged.
        if (log.Lines().size() != 1) _exit(15);
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "failed step " << WEXITSTATUS(status);
    // Nothing was moved aside or changed.
    EXPECT_EQ(ReadBytes(path_), before);
    EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
    // Without write permission on the folder, TearDown could not delete what is in it.
    fs::permissions(dir_, fs::perms::all);
}

INSTANTIATE_TEST_SUITE_P(Stores, PlayerPrefsUnwritableTest,
                         ::testing::Values(UnwritableCase{"ReadOnlyFile", ReadOnlyFile},
                                           UnwritableCase{"ReadOnlyFolder", ReadOnlyFolder},
                                           UnwritableCase{"ViewInPlaceOfTheTable", ViewInPlaceOfTheTable}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerPrefsTest, UnopenableFileKeepsValuesInMemoryAndSaveFails) {
    // SQLite creates a missing file but not a missing folder, so Open fails, and the last check
    // shows that it did not create the folder either.
    const std::string path = dir_ + "/missing-folder/prefs.db";
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(path));
    EXPECT_EQ(log.Count("cannot open '" + path + "'"), 1u);

    PlayerPrefs::SetInt("a", 1);
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    log.Clear();
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(log.Lines().empty());  // said once, by Open
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
    EXPECT_FALSE(fs::exists(dir_ + "/missing-folder"));
}

// Runs body as a player would (root may read and write anywhere, so the child becomes nobody);
// body returns 0 or the number of the step that failed.
int AsPlayer(const std::function<int()>& body) {
    pid_t pid = fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(100);
        _exit(body());
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

TEST_F(PlayerPrefsTest, AStoreThePlayerCannotReadIsMovedAsideAndANewOneIsSaved) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("HAVE_POINT", 500);
    PlayerPrefs::Close();
    const std::string before = ReadBytes(path_);
    // Moving a file needs write permission on its folder and none on the file, so the player can
    // rename a store that he cannot read.
    fs::permissions(dir_, fs::perms::all);
    fs::permissions(path_, fs::perms::none);
    EXPECT_EQ(AsPlayer([&] {
                  LogCapture log;
                  if (PlayerPrefs::Open(path_)) return 1;
                  if (log.Count("moved it to '" + path_ + ".damaged-1'") != 1 || log.Lines().size() != 1) return 2;
                  if (PlayerPrefs::HasKey("HAVE_POINT")) return 3;
                  PlayerPrefs::SetInt("HAVE_POINT", 7);
                  if (!PlayerPrefs::Save()) return 4;
                  PlayerPrefs::Close();
                  // The second Open must return true and find 7, which shows that the new store
                  // was saved and is accepted.
                  if (!PlayerPrefs::Open(path_) || PlayerPrefs::GetInt("HAVE_POINT") != 7) return 5;
                  PlayerPrefs::Close();
                  return 0;
              }),
              0);
    // The old store is kept, as it was.
    std::error_code ec;
    // Reading is allowed again first, or ReadBytes would return an empty string for an ordinary
    // user. If the file is missing, the error code keeps this from throwing and the comparison
    // fails instead.
    fs::permissions(path_ + ".damaged-1", fs::perms::owner_read | fs::perms::owner_write, ec);
    EXPECT_EQ(ReadBytes(path_ + ".damaged-1"), before);
    fs::permissions(path_, fs::perms::owner_read | fs::perms::owner_write, ec);
}

TEST_F(PlayerPrefsTest, AFolderInPlaceOfTheStoreIsSaidOnceAndTheValuesPlayOnInMemory) {
    // Creates both levels, so the store's path is itself a folder and is not empty.
    fs::create_directories(path_ + "/inside");
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(path_));
    EXPECT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(log.Contains(path_));
    PlayerPrefs::SetInt("HAVE_POINT", 3);
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("HAVE_POINT"), 3);
    PlayerPrefs::Close();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(fs::is_directory(path_ + "/inside"));  // nothing of it moved or removed
}

TEST_F(PlayerPrefsTest, FileLockedByAnotherProcessIsNotMovedAside) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::Close();
    {
        RawDb other(path_);
        // An exclusive lock keeps readers out too, so Open cannot load the values. A busy file is
        // not a damaged one: moving it aside would take it away from the process that is using it.
        ASSERT_EQ(other.Exec("BEGIN EXCLUSIVE"), SQLITE_OK);
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(path_));
        EXPECT_EQ(log.Count("cannot read '" + path_ + "'"), 1u) << ::testing::PrintToString(log.Lines());
        EXPECT_FALSE(log.Contains("moved"));
        EXPECT_FALSE(fs::exists(path_ + ".damaged-1"));
        EXPECT_FALSE(PlayerPrefs::Save());
    }
    // The block has ended, so the other connection is closed and its lock is gone.
    Reopen();
    EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsValuesAndTheNextSaveWritesThem) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    PlayerPrefs::SetInt("a", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    ASSERT_TRUE(PlayerPrefs::Flush());  // in the file before another connection locks it
    // The 2 is wiped by the DeleteAll that follows, so the failed save must carry the clear as
    // well as "b". If the retry lost the clear, "a" would come back from the file as 1.
    PlayerPrefs::SetInt("a", 2);
    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetString("b", "x");
    {
        RawDb other(path_);
        // Takes the write lock only: others may still read, but the store's commit fails.
        ASSERT_EQ(other.Exec("BEGIN IMMEDIATE"), SQLITE_OK);
        LogCapture log;
        EXPECT_TRUE(PlayerPrefs::Save());  // queued; the commit fails on the writer's thread
        // Flush waits for the queued commit and returns its result, which Save could not yet know.
        EXPECT_FALSE(PlayerPrefs::Flush());
        EXPECT_EQ(log.Count("could not save to '" + path_ + "'"), 1u);
        EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
        EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    }
    ASSERT_TRUE(PlayerPrefs::Save());  // nothing new, but the failed changes go again
    ASSERT_TRUE(PlayerPrefs::Flush());
    Reopen();
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_EQ(PlayerPrefs::GetString("b"), "x");
}

TEST_F(PlayerPrefsTest, DefaultPathIsInTheUserDataFolder) {
    const char* previous = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer from getenv. An unset variable is
    // kept apart from an empty one, so that it can be unset again.
    std::optional<std::string> saved = previous ? std::optional<std::string>(previous) : std::nullopt;
    setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    std::string path = PlayerPrefs::DefaultPath();
    if (saved) {
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(fs::path(path), fs::path(dir_) / "inkblade" / "InkBlade" / "prefs.db");
    // DefaultPath creates the folder as well, so Open can place a file there.
    EXPECT_TRUE(fs::is_directory(fs::path(path).parent_path()));
}

// --- Crash during save -------------------------------------------------------------------

constexpr int kCrashKeys = 200;

// Two full states that differ in every key; a third of the keys change type between them.
void SetCrashState(bool b) {
    for (int i = 0; i < kCrashKeys; ++i) {
        std::string key = "k" + std::to_string(i);
        switch (i % 3) {
            case 0:
                if (b) {
                    PlayerPrefs::SetString(key, "B|" + std::to_string(i) + "\xC3\xBC");
                } else {
                    PlayerPrefs::SetInt(key, i * 7);
                }
                break;
            case 1: PlayerPrefs::SetFloat(key, b ? -(i + 0.25f) : i + 0.5f); break;
            default: PlayerPrefs::SetString(key, (b ? "b|" : "a|") + std::to_string(i) + "|\xE6\x97\xA5"); break;
        }
    }
}

// The defaults "?", -1 and 1e9 occur in neither state, so a missing key or one of the wrong type
// counts for neither.
bool KeyIsInState(int i, bool b) {
    std::string key = "k" + std::to_string(i);
    switch (i % 3) {
        case 0:
            return b ? PlayerPrefs::GetString(key, "?") == "B|" + std::to_string(i) + "\xC3\xBC"
                     : PlayerPrefs::GetInt(key, -1) == i * 7;
        case 1: return PlayerPrefs::GetFloat(key, 1e9f) == (b ? -(i + 0.25f) : i + 0.5f);
        default: return PlayerPrefs::GetString(key, "?") == (b ? "b|" : "a|") + std::to_string(i) + "|\xE6\x97\xA5";
    }
}

TEST_F(PlayerPrefsTest, KilledDuringSaveLeavesOldOrNewStateNeverAMix) {
    ASSERT_TRUE(PlayerPrefs::Open(path_));
    SetCrashState(false);
    ASSERT_TRUE(PlayerPrefs::Save());
    // Closed before the loop forks; the Close at the end of each round does the same for the next
    // one.
    PlayerPrefs::Close();

    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> delayUs(500, 25000);
    int midSave = 0;
    int sawB = 0;
    const int kKills = 24;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::Log::SetEnabled(false);
            PlayerPrefs::Open(path_);
            // Starts with the other state, because the file holds the first one at the first kill.
            // Each Save rewrites all 200 keys, and the loop ends only by SIGKILL.
            for (bool b = true;; b = !b) {
                SetCrashState(b);
                PlayerPrefs::Save();
            }
        }
        // Waits between 0.5 and 25 ms, so that the kills land at different points of opening,
        // setting and saving.
        std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
        // The leading :: is needed because the loop variable hides the function.
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        // The child must be gone, and its file locks with it, before the file is looked at.
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        // A journal left behind means that the kill hit a transaction. This has to be checked
        // before Open, because SQLite then rolls the transaction back and removes the journal.
        if (fs::exists(path_ + "-journal")) ++midSave;

        ASSERT_TRUE(PlayerPrefs::Open(path_)) << "after kill " << kill;
        int inA = 0;
        int inB = 0;
        for (int i = 0; i < kCrashKeys; ++i) {
            inA += KeyIsInState(i, false);
            inB += KeyIsInState(i, true);
        }
        // A mix such as 120 keys of one state and 80 of the other fails, and so does any key that
        // is in neither.
        ASSERT_TRUE(inA == kCrashKeys || inB == kCrashKeys)
            << "after kill " << kill << ": " << inA << " keys of A, " << inB << " of B";
        sawB += inB == kCrashKeys;
        PlayerPrefs::Close();
    }
    // Otherwise the kills never hit a save and the test proves nothing.
    EXPECT_GT(midSave, 0);
    // Written to the test report, to show how often the kills hit a save and how often the newer
    // state survived.
    RecordProperty("KillsDuringSave", midSave);
    RecordProperty("KillsLeavingB", sawB);
}

}  // namespace
