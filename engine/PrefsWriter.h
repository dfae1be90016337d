#pragma once
// The one thread that commits saved preferences to their file, so that no durable commit (a
// millisecond at best, tens of them on a busy disk) runs on a frame.
//
// Contract:
// - Submit hands over a snapshot of the changes of one save and returns at once. Snapshots are
//   committed in the order submitted, each by one call of the commit function (one transaction:
//   the file holds the state before or after it, never a mix). A snapshot still waiting when the
//   next arrives is merged with it (the newer value of a key wins), which skips no saved state
//   but the one in between.
// - A failed commit keeps its snapshot; the next Submit merges into it and tries again.
// - Flush waits until everything submitted is committed or has failed. The destructor flushes
//   and ends the thread. Nothing else waits, so what the game does never depends on when the
//   thread is done; only Flush tells.
// - All members are called from one thread (the main thread); the commit function runs on the
//   writer's thread and must touch nothing the caller uses.
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>

namespace engine {

class PrefsWriter {
public:
    // The variant index is the kind stored in the file.
    using Value = std::variant<int, float, std::string>;
    struct Snapshot {
        bool clearAll = false;  // every stored key deleted before the changes
        std::map<std::string, std::optional<Value>> changes;  // no value: the key is deleted
        bool empty() const { return !clearAll && changes.empty(); }
        // Folds a later snapshot into this one.
        void Merge(Snapshot&& later);
    };
    // Writes one snapshot in one transaction; false with a reason when nothing was committed.
    using Commit = std::function<bool(const Snapshot&, std::string& error)>;

    explicit PrefsWriter(Commit commit);
    ~PrefsWriter();
    PrefsWriter(const PrefsWriter&) = delete;
    PrefsWriter& operator=(const PrefsWriter&) = delete;

    void Submit(Snapshot snapshot);
    // True when every snapshot submitted so far is in the file.
    bool Flush();
    // A snapshot whose commit failed waits for the next Submit.
    bool HasFailed();
    // The reason of a failure not yet taken, once per failure.
    std::optional<std::string> TakeFailure();

private:
    void Run();

    Commit commit_;
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::optional<Snapshot> pending_;  // waiting, or failed and kept
    bool busy_ = false;
    bool failed_ = false;
    bool stop_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;
};

}  // namespace engine
