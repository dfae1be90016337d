#include "engine/PrefsWriter.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <vector>

using engine::PrefsWriter;

namespace {

using Snapshot = PrefsWriter::Snapshot;

Snapshot Changes(std::initializer_list<std::pair<const char*, std::optional<PrefsWriter::Value>>> kv,
                 bool clearAll = false) {
    Snapshot s;
    s.clearAll = clearAll;
    for (const auto& [k, v] : kv) s.changes.insert_or_assign(k, v);
    return s;
}

// A commit that records what it was given and can be held inside the transaction.
struct Disk {
    std::mutex m;
    std::condition_variable cv;
    bool hold = false, inside = false, fail = false;
    std::vector<Snapshot> commits;

    PrefsWriter::Commit Commit() {
        return [this](const Snapshot& s, std::string& error) {
            std::unique_lock<std::mutex> lock(m);
            inside = true;
            cv.notify_all();
            cv.wait(lock, [this] { return !hold; });
            inside = false;
            if (fail) {
                error = "disk full";
                return false;
            }
            commits.push_back(s);
            return true;
        };
    }
    void WaitInside() {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return inside; });
    }
    void Release() {
        std::lock_guard<std::mutex> lock(m);
        hold = false;
        cv.notify_all();
    }
};

// Saves made while a commit runs wait, folded into one, and follow it in order.
TEST(PrefsWriter, SnapshotsWaitingBehindACommitAreMergedAndCommittedInOrder) {
    Disk disk;
    disk.hold = true;
    PrefsWriter writer(disk.Commit());
    writer.Submit(Changes({{"a", 1}}));
    disk.WaitInside();
    writer.Submit(Changes({{"a", 2}, {"b", std::string("x")}}));
    writer.Submit(Changes({{"b", std::nullopt}, {"c", 0.5f}}));
    disk.Release();
    ASSERT_TRUE(writer.Flush());
    ASSERT_EQ(disk.commits.size(), 2u);
    EXPECT_EQ(disk.commits[0].changes, Changes({{"a", 1}}).changes);
    EXPECT_EQ(disk.commits[1].changes, Changes({{"a", 2}, {"b", std::nullopt}, {"c", 0.5f}}).changes);

    // A delete-all drops what came before it in the same snapshot.
    Snapshot s = Changes({{"a", 3}});
    s.Merge(Changes({{"d", 4}}, true));
    EXPECT_TRUE(s.clearAll);
    EXPECT_EQ(s.changes, Changes({{"d", 4}}).changes);
}

// A failed commit is kept and goes again, under later changes, with the next submit; the
// failure is told once.
TEST(PrefsWriter, AFailedCommitIsRetriedWithTheNextSubmit) {
    Disk disk;
    disk.fail = true;
    PrefsWriter writer(disk.Commit());
    writer.Submit(Changes({{"a", 1}, {"b", 1}}));
    EXPECT_FALSE(writer.Flush());
    EXPECT_TRUE(writer.HasFailed());
    EXPECT_EQ(writer.TakeFailure(), "disk full");
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);
    {
        std::lock_guard<std::mutex> lock(disk.m);
        disk.fail = false;
    }
    writer.Submit(Changes({{"b", 2}}));
    EXPECT_TRUE(writer.Flush());
    ASSERT_EQ(disk.commits.size(), 1u);
    EXPECT_EQ(disk.commits[0].changes, Changes({{"a", 1}, {"b", 2}}).changes);
}

}  // namespace
