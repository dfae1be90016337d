#pragma once
// Persistent typed key-value store for the player's preferences and progress. Writes go to
// memory; Save hands everything changed since the last save to the store's writer thread
// (PrefsWriter), which commits it in one SQLite transaction, so a crash mid-save leaves the file
// with the old or the new state, never a mix, and no frame waits for the disk. Called from the
// main thread only.
#include <string>

namespace engine {

class PlayerPrefs {
public:
    // Opens (or creates) the file at path and loads all values into memory. An open store is
    // closed (and saved) first. A damaged, non-database or foreign file is renamed aside to
    // "<path>.damaged-<n>" and the store starts empty in a fresh file; a file that cannot be
    // opened at all (missing folder, locked by another process) leaves the store in memory
    // only. A file that can be read but not written (read-only file or folder, a view in place
    // of the table) keeps its values in memory and saves nothing. All three return false and
    // log why, once.
    static bool Open(const std::string& path);
    // In-memory only, for tests: saves and closes any open file, then clears all values.
    static void UseMemory();
    // Saves pending changes and closes the file; the store is then empty and in memory only.
    static void Close();

    // A key stored with another type reads as the default.
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    // Queues all changes since the last save for one transaction and returns without waiting
    // (true). A commit that fails is logged (by the next Save or Flush), its changes stay in
    // memory and the next Save tries again. False, without a further log line, when Open found
    // no file it can write to.
    static bool Save();
    // Waits until every save so far is in the file: false (logged) when the last commit failed,
    // or when there is no file. Close and Open flush; tests that read the file flush first.
    static bool Flush();

    // "prefs.db" in the user's data folder, or "./prefs.db" when there is none.
    static std::string DefaultPath();
};

}  // namespace engine
