/*
 * Passes snapshots from the caller to a single writer thread and reports how their commits ended.
 * Submit leaves work in pending_ and wakes Run, which takes it out, commits it without the lock
 * and then signals Flush. mutex_ guards the flags and both optionals. A failure parks the work
 * until another Submit clears failed_.
 */
#include "engine/PrefsWriter.h"

namespace engine {

// A later clear makes the earlier changes pointless, so they are dropped. Otherwise {a=1, b=2}
// with {b=3} on top gives {a=1, b=3}.
void PrefsWriter::Snapshot::Merge(Snapshot&& later) {
    if (later.clearAll) {
        clearAll = true;
        changes = std::move(later.changes);
        return;
    }
    for (auto& [key, value] : later.changes) changes.insert_or_assign(key, std::move(value));
}

// thread_ is declared last, so Run starts with the other members already built.
PrefsWriter::PrefsWriter(Commit commit) : commit_(std::move(commit)), thread_([this] { Run(); }) {}

PrefsWriter::~PrefsWriter() {
    Flush();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void PrefsWriter::Submit(Snapshot snapshot) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (pending_)
            pending_->Merge(std::move(snapshot));
        else
            pending_ = std::move(snapshot);
        failed_ = false;
    }
    wake_.notify_all();
}

bool PrefsWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A failed snapshot stays pending yet ends the wait, since Run does not retry it unasked.
    idle_.wait(lock, [this] { return !busy_ && (!pending_ || failed_); });
    return !failed_;
}

bool PrefsWriter::HasFailed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return failed_;
}

std::optional<std::string> PrefsWriter::TakeFailure() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::optional<std::string> out = std::move(failure_);
    failure_.reset();
    return out;
}

void PrefsWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || (pending_ && !failed_); });
        if (!pending_ || failed_) return;  // stopping with nothing left to try
        Snapshot job = std::move(*pending_);
        pending_.reset();
        busy_ = true;
        // Unlocked so that Submit can queue more during a slow commit.
        lock.unlock();
        std::string error;
        const bool ok = job.empty() || commit_(job, error);
        lock.lock();
        busy_ = false;
        if (!ok) {
            // Kept, with whatever came in meanwhile on top, for the next save to try again.
            if (pending_) job.Merge(std::move(*pending_));
            pending_ = std::move(job);
            failed_ = true;
            failure_ = std::move(error);
        }
        idle_.notify_all();
    }
}

}  // namespace engine
