#include "engine/PlayerPrefs.h"

#include <SDL.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>

#include <bit>
#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/Log.h"
#include "engine/PrefsWriter.h"

namespace engine {
namespace {

// Marks the file as ours, so that another program's database is never read as preferences.
constexpr int kApplicationId = 0x496E4B42;
constexpr int kSchemaVersion = 1;
// Long enough to wait out another instance's save, short enough not to stall start-up.
constexpr int kBusyTimeoutMs = 500;
constexpr const char* kSchemaSql =
    "CREATE TABLE IF NOT EXISTS prefs ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value NOT NULL)";

using Value = PrefsWriter::Value;
enum Kind : int { kKindInt = 0, kKindFloat = 1, kKindString = 2 };

enum class Mode {
    Memory,    // no file wanted (tests, or not opened yet)
    File,      // values are saved to db
    NoFile,    // a file was wanted but could not be used: saves fail
    ReadOnly,  // the file was read but cannot be written: values kept, saves fail
};

struct Store {
    std::unordered_map<std::string, Value> values;
    std::unordered_set<std::string> dirty;  // changed or deleted since the last save
    bool clearAll = false;                  // DeleteAll since the last save
    Mode mode = Mode::Memory;
    sqlite3* db = nullptr;  // the writer's alone while it runs
    std::string path;
    std::unique_ptr<PrefsWriter> writer;  // File mode
};

// Deliberately never destroyed: values not saved before exit are lost as on a crash, and no
// static destructor runs SQLite after the log sink is gone.
Store& TheStore() {
    static Store* store = new Store();
    return *store;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { rc_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return rc_ == SQLITE_OK && stmt_ != nullptr; }
    int PrepareCode() const { return rc_; }
    sqlite3_stmt* Get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int rc_ = SQLITE_OK;
};

enum class FileState { Valid, New, Damaged, Unreadable };

struct CheckResult {
    FileState state;
    std::string reason;
};

bool IsDamageCode(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// Damage means the bytes are wrong; anything else (locked, I/O, permissions) must not cost
// the player a file that may be fine.
CheckResult Failure(sqlite3* db, int rc) {
    return {IsDamageCode(rc) ? FileState::Damaged : FileState::Unreadable, sqlite3_errmsg(db)};
}

bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK) return true;
    error = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Runs a statement that yields one integer.
bool QueryInt(sqlite3* db, const char* sql, long long& out, int& rc) {
    Statement stmt(db, sql);
    if (!stmt.Ok()) {
        rc = stmt.PrepareCode();
        return false;
    }
    rc = sqlite3_step(stmt.Get());
    if (rc != SQLITE_ROW) return false;
    out = sqlite3_column_int64(stmt.Get(), 0);
    return true;
}

std::string ColumnBytes(sqlite3_stmt* stmt, int column) {
    const void* data = sqlite3_column_blob(stmt, column);
    int size = sqlite3_column_bytes(stmt, column);
    if (!data || size <= 0) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Rows the file holds but this build cannot read stay in the file and are left out.
bool ParseRow(sqlite3_stmt* stmt, std::string& key, Value& value) {
    int keyType = sqlite3_column_type(stmt, 0);
    if (keyType != SQLITE_TEXT && keyType != SQLITE_BLOB) return false;
    key = ColumnBytes(stmt, 0);
    if (sqlite3_column_type(stmt, 1) != SQLITE_INTEGER) return false;
    long long kind = sqlite3_column_int64(stmt, 1);
    int valueType = sqlite3_column_type(stmt, 2);
    if (kind == kKindInt || kind == kKindFloat) {
        if (valueType != SQLITE_INTEGER) return false;
        long long raw = sqlite3_column_int64(stmt, 2);
        if (kind == kKindInt) {
            if (raw < INT_MIN || raw > INT_MAX) return false;
            value = static_cast<int>(raw);
        } else {
            if (raw < 0 || raw > static_cast<long long>(UINT32_MAX)) return false;
            value = std::bit_cast<float>(static_cast<uint32_t>(raw));
        }
        return true;
    }
    if (kind == kKindString) {
        if (valueType != SQLITE_BLOB && valueType != SQLITE_TEXT) return false;
        value = ColumnBytes(stmt, 2);
        return true;
    }
    return false;
}

CheckResult CheckAndLoad(sqlite3* db, std::unordered_map<std::string, Value>& values) {
    int rc = SQLITE_OK;
    long long tables = 0;
    if (!QueryInt(db, "SELECT count(*) FROM sqlite_master", tables, rc)) return Failure(db, rc);
    {
        Statement check(db, "PRAGMA quick_check(1)");
        if (!check.Ok()) return Failure(db, check.PrepareCode());
        rc = sqlite3_step(check.Get());
        if (rc != SQLITE_ROW) return Failure(db, rc);
        std::string verdict = ColumnBytes(check.Get(), 0);
        if (verdict != "ok") {
            for (char& c : verdict)
                if (c == '\n') c = ' ';
            return {FileState::Damaged, "integrity check: " + verdict};
        }
    }
    long long applicationId = 0;
    long long version = 0;
    if (!QueryInt(db, "PRAGMA application_id", applicationId, rc)) return Failure(db, rc);
    if (!QueryInt(db, "PRAGMA user_version", version, rc)) return Failure(db, rc);

    if (tables == 0 && applicationId == 0) return {FileState::New, ""};
    if (applicationId != kApplicationId) return {FileState::Damaged, "a database of another program"};
    if (version != kSchemaVersion)
        return {FileState::Damaged, "unknown preference file version " + std::to_string(version)};

    Statement select(db, "SELECT key, kind, value FROM prefs");
    if (!select.Ok()) {
        if (IsDamageCode(select.PrepareCode())) return Failure(db, select.PrepareCode());
        if ((select.PrepareCode() & 0xff) == SQLITE_ERROR)
            return {FileState::Damaged, std::string("preference table unusable: ") + sqlite3_errmsg(db)};
        return Failure(db, select.PrepareCode());
    }
    int skipped = 0;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        std::string key;
        Value value;
        if (ParseRow(select.Get(), key, value)) {
            values[std::move(key)] = std::move(value);
        } else {
            ++skipped;
        }
    }
    if (rc != SQLITE_DONE) return Failure(db, rc);
    if (skipped > 0)
        Log::Warning("PlayerPrefs: skipped " + std::to_string(skipped) + " unreadable entries");
    return {FileState::Valid, ""};
}

sqlite3* OpenConnection(const std::string& path, std::string& error) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    return db;
}

// A rollback journal with full syncs: a commit is atomic and durable even on power loss.
bool Configure(sqlite3* db, std::string& error) {
    return Exec(db, "PRAGMA journal_mode=DELETE", error) && Exec(db, "PRAGMA synchronous=FULL", error);
}

bool CreateSchema(sqlite3* db, std::string& error) {
    std::string sql = std::string("BEGIN IMMEDIATE;") + kSchemaSql + ";PRAGMA application_id=" +
                      std::to_string(kApplicationId) + ";PRAGMA user_version=" +
                      std::to_string(kSchemaVersion) + ";COMMIT;";
    if (Exec(db, sql.c_str(), error)) return true;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return false;
}

bool PathTaken(const std::string& path) {
    std::error_code ec;
    auto status = std::filesystem::symlink_status(path, ec);
    return ec ? ec != std::errc::no_such_file_or_directory
              : status.type() != std::filesystem::file_type::not_found;
}

constexpr const char* kCompanionSuffixes[] = {"-journal", "-wal", "-shm"};

// Renames the file, and any journal beside it, to the first free "<path>.damaged-<n>". The
// journal moves too: left behind, it could be played back into the fresh file.
bool MoveAside(const std::string& path, std::string& aside, std::string& error) {
    for (int n = 1; n < 100000; ++n) {
        std::string candidate = path + ".damaged-" + std::to_string(n);
        bool taken = PathTaken(candidate);
        for (const char* suffix : kCompanionSuffixes) taken = taken || PathTaken(candidate + suffix);
        if (taken) continue;
        std::error_code ec;
        std::filesystem::rename(path, candidate, ec);
        if (ec) {
            error = ec.message();
            return false;
        }
        aside = candidate;
        for (const char* suffix : kCompanionSuffixes) {
            if (!PathTaken(path + suffix)) continue;
            std::filesystem::rename(path + suffix, candidate + suffix, ec);
            if (ec) {
                error = "could not move " + path + suffix + ": " + ec.message();
                return false;
            }
        }
        return true;
    }
    error = "no free name to move it to";
    return false;
}

void CloseConnection(Store& store) {
    store.writer.reset();  // waits for the last commit
    if (store.db) sqlite3_close(store.db);
    store.db = nullptr;
}

void ResetToMemory(Store& store) {
    CloseConnection(store);
    store.values.clear();
    store.dirty.clear();
    store.clearAll = false;
    store.mode = Mode::Memory;
    store.path.clear();
}

bool FailToMemory(Store& store, const std::string& message) {
    CloseConnection(store);
    store.values.clear();
    store.mode = Mode::NoFile;
    Log::Error("PlayerPrefs: " + message + "; preferences are kept in memory only and will not be saved");
    return false;
}

// A store that can be read but not written (a read-only file or folder, a view in place of the
// table) would take every save and keep none; a write that is rolled back finds it at once.
// Another instance busy saving is no reason to give up on the file: that counts as writable.
bool ProbeWrite(sqlite3* db, std::string& error) {
    bool ok = Exec(db, "BEGIN IMMEDIATE", error) &&
              Exec(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (x'00', 0, 0)", error);
    const int primary = sqlite3_errcode(db) & 0xff;
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return ok || primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Opens a fresh, empty preference file at path (nothing must be there).
bool StartFresh(Store& store, std::string& error) {
    store.db = OpenConnection(store.path, error);
    return store.db && Configure(store.db, error) && CreateSchema(store.db, error);
}

bool BindKey(sqlite3_stmt* stmt, const std::string& key) {
    return sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) == SQLITE_OK;
}

bool BindValue(sqlite3_stmt* stmt, const Value& value) {
    int rc = SQLITE_OK;
    if (const int* i = std::get_if<int>(&value)) {
        rc = sqlite3_bind_int(stmt, 3, *i);
    } else if (const float* f = std::get_if<float>(&value)) {
        // The bit pattern keeps every float exact, NaN included (SQLite stores a NaN real as NULL).
        rc = sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
    } else {
        const std::string& s = std::get<std::string>(value);
        rc = sqlite3_bind_blob64(stmt, 3, s.data(), s.size(), SQLITE_STATIC);
    }
    return rc == SQLITE_OK && sqlite3_bind_int(stmt, 2, static_cast<int>(value.index())) == SQLITE_OK;
}

bool StepDone(sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
}

// One snapshot in one transaction (on the writer's thread).
bool WriteChanges(sqlite3* db, const PrefsWriter::Snapshot& changes, std::string& error) {
    if (!Exec(db, "BEGIN IMMEDIATE", error)) return false;
    if (changes.clearAll && !Exec(db, "DELETE FROM prefs", error)) return false;
    Statement upsert(db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement remove(db, "DELETE FROM prefs WHERE key = ?1");
    if (!upsert.Ok() || !remove.Ok()) {
        error = sqlite3_errmsg(db);
        return false;
    }
    for (const auto& [key, value] : changes.changes) {
        bool ok = value ? BindKey(upsert.Get(), key) && BindValue(upsert.Get(), *value) && StepDone(upsert.Get())
                        : BindKey(remove.Get(), key) && StepDone(remove.Get());
        if (!ok) {
            error = sqlite3_errmsg(db);
            return false;
        }
    }
    return Exec(db, "COMMIT", error);
}

// Hands the open file to its writer thread.
void StartWriter(Store& store) {
    sqlite3* db = store.db;
    store.mode = Mode::File;
    store.writer = std::make_unique<PrefsWriter>([db](const PrefsWriter::Snapshot& changes, std::string& error) {
        if (WriteChanges(db, changes, error)) return true;
        if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    });
}

// Logs a commit that failed since the last look, on the caller's thread.
void ReportFailure(Store& store) {
    if (!store.writer) return;
    if (std::optional<std::string> error = store.writer->TakeFailure())
        Log::Error("PlayerPrefs: could not save to '" + store.path + "' (" + *error +
                   "); the changes are kept in memory");
}

template <typename T>
T Read(const std::string& key, const T& defaultValue) {
    Store& store = TheStore();
    auto it = store.values.find(key);
    if (it == store.values.end()) return defaultValue;
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Write(const std::string& key, Value value) {
    Store& store = TheStore();
    store.values.insert_or_assign(key, std::move(value));
    store.dirty.insert(key);
}

}  // namespace

bool PlayerPrefs::Open(const std::string& path) {
    Store& store = TheStore();
    Close();
    store.path = path;

    std::string error;
    // A file the player may not read is of no more use than a damaged one: it is kept aside and
    // the game saves to a new one.
    std::error_code ec;
    const bool mayNotRead = std::filesystem::is_regular_file(path, ec) && access(path.c_str(), R_OK) != 0 && errno == EACCES;
    CheckResult check{FileState::Damaged, "the player may not read it"};
    if (!mayNotRead) {
        store.db = OpenConnection(path, error);
        if (!store.db) return FailToMemory(store, "cannot open '" + path + "' (" + error + ")");
        check = CheckAndLoad(store.db, store.values);
    }
    if (check.state == FileState::Unreadable)
        return FailToMemory(store, "cannot read '" + path + "' (" + check.reason + ")");

    if (check.state == FileState::Damaged) {
        store.values.clear();
        CloseConnection(store);
        std::string aside;
        if (!MoveAside(path, aside, error))
            return FailToMemory(store, "'" + path + "' is damaged or not a preference file (" +
                                           check.reason + ") and could not be moved aside (" + error + ")");
        Log::Error("PlayerPrefs: '" + path + "' is damaged or not a preference file (" + check.reason +
                   "); moved it to '" + aside + "' and starting with empty preferences");
        if (!StartFresh(store, error))
            return FailToMemory(store, "cannot create '" + path + "' (" + error + ")");
        StartWriter(store);
        return false;
    }

    if (check.state == FileState::Valid && !ProbeWrite(store.db, error)) {
        CloseConnection(store);
        store.mode = Mode::ReadOnly;
        Log::Error("PlayerPrefs: '" + path + "' can be read but not written (" + error +
                   "); playing on with its values, but nothing will be saved");
        return false;
    }
    bool ready = Configure(store.db, error) &&
                 (check.state == FileState::Valid || CreateSchema(store.db, error));
    if (!ready) return FailToMemory(store, "cannot prepare '" + path + "' (" + error + ")");
    StartWriter(store);
    return true;
}

void PlayerPrefs::UseMemory() {
    Close();
}

void PlayerPrefs::Close() {
    Store& store = TheStore();
    if (store.mode == Mode::File) {
        Save();
        Flush();
    }
    ResetToMemory(store);
}

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Read<int>(key, defaultValue); }

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Read<float>(key, defaultValue);
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Read<std::string>(key, defaultValue);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Write(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Write(key, value); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Write(key, value); }

bool PlayerPrefs::HasKey(const std::string& key) { return TheStore().values.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    // Marked even when absent from memory: the file may hold an entry this build could not read.
    Store& store = TheStore();
    store.values.erase(key);
    store.dirty.insert(key);
}

void PlayerPrefs::DeleteAll() {
    Store& store = TheStore();
    store.values.clear();
    store.dirty.clear();
    store.clearAll = true;
}

bool PlayerPrefs::Save() {
    Store& store = TheStore();
    if (store.mode == Mode::Memory) {
        store.dirty.clear();
        store.clearAll = false;
        return true;
    }
    // Open has said why there is no file to write to; saying it again at every save is noise.
    if (store.mode == Mode::NoFile || store.mode == Mode::ReadOnly) return false;
    ReportFailure(store);
    // A failed commit is tried again with the next save, even one without changes of its own.
    if (store.dirty.empty() && !store.clearAll && !store.writer->HasFailed()) return true;
    PrefsWriter::Snapshot snapshot;
    snapshot.clearAll = store.clearAll;
    for (const std::string& key : store.dirty) {
        auto it = store.values.find(key);
        snapshot.changes.emplace(key, it != store.values.end() ? std::optional<Value>(it->second) : std::nullopt);
    }
    store.dirty.clear();
    store.clearAll = false;
    store.writer->Submit(std::move(snapshot));
    return true;
}

bool PlayerPrefs::Flush() {
    Store& store = TheStore();
    if (store.mode == Mode::Memory) return true;
    if (!store.writer) return false;
    const bool ok = store.writer->Flush();
    ReportFailure(store);
    return ok;
}

std::string PlayerPrefs::DefaultPath() {
    char* folder = SDL_GetPrefPath("inkblade", "InkBlade");
    if (!folder) {
        Log::Warning(std::string("PlayerPrefs: no user data folder (") + SDL_GetError() + "), using ./prefs.db");
        return "./prefs.db";
    }
    std::string path = std::string(folder) + "prefs.db";
    SDL_free(folder);
    return path;
}

}  // namespace engine
