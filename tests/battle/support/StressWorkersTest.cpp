// The load tool's worker threads: started, stopped and joined from the main thread, ending their
// own period, started again. Built also on its own under ThreadSanitizer (tests/tsan).
#include "battle/support/StressWorkers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

std::atomic<int64_t> nowMs{0};
int64_t TestClock() { return nowMs.load(); }

class StressWorkersTest : public ::testing::Test {
protected:
    void SetUp() override { nowMs = 1000; }
    // Waits (in real time, generously) until done() holds; false if it never does.
    template <class F>
    static bool WaitFor(F done) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::atomic<bool> wanted{true}, running{false};
    std::atomic<int64_t> stopAt{1000 + 30000};
    std::atomic<float> dt{0.2f};
    StressWorkers::Shared Shared() { return {wanted, running, stopAt, dt}; }
};

TEST_F(StressWorkersTest, StartedWorkersPassUntilStoppedAndAreJoined) {
    StressWorkers workers(Shared(), &TestClock);
    workers.Start(2, 100);
    EXPECT_TRUE(running);
    ASSERT_EQ(workers.Count(), 2);
    EXPECT_TRUE(WaitFor([&] { return workers.Passes(0) > 2 && workers.Passes(1) > 2; }));
    dt = 0.016f;  // the main thread writes the frame time while they run
    workers.StopAll();
    EXPECT_FALSE(running);
    EXPECT_TRUE(wanted) << "a stop asked for by the main thread leaves the switch to its owner";
    EXPECT_EQ(workers.Count(), 0);
    EXPECT_EQ(workers.Passes(0), 0);
    workers.StopAll();  // nothing left to stop
}

TEST_F(StressWorkersTest, AtTheStopTimeTheWorkersEndThemselvesAndTheSwitchReadsOff) {
    StressWorkers workers(Shared(), &TestClock);
    workers.Start(2, 10);
    EXPECT_TRUE(WaitFor([&] { return workers.Passes(0) > 0 && workers.Passes(1) > 0; }));
    nowMs = stopAt.load();
    EXPECT_TRUE(WaitFor([&] { return !running && !wanted; }));
    workers.JoinFinished();
    EXPECT_EQ(workers.Count(), 0);

    // Switched on again: a new period with new workers.
    wanted = true;
    stopAt = nowMs + 30000;
    workers.Start(3, 10);
    EXPECT_EQ(workers.Count(), 3);
    EXPECT_TRUE(WaitFor([&] { return workers.Passes(2) > 0; }));
    workers.JoinFinished();
    EXPECT_EQ(workers.Count(), 3) << "running workers are not joined as finished";
}

TEST_F(StressWorkersTest, AToolThatEndsWhileItsWorkersRunJoinsThem) {
    {
        StressWorkers workers(Shared(), &TestClock);
        workers.Start(2, 100);
        EXPECT_TRUE(WaitFor([&] { return workers.Passes(1) > 0; }));
    }
    EXPECT_FALSE(running);
}

}  // namespace
