// The developer load tool as the game runs it: its two modes, their period on the tool's clock,
// switching off early, and the end of the tool.
#include "battle/support/AddStress.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Time in milliseconds as the tool sees it. It stands still until a test moves it, and it is
// atomic so that a worker thread can read it while the test thread writes.
std::atomic<int64_t> nowMs{0};
int64_t TestClock() { return nowMs.load(); }

class AddStressTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        nowMs = 5000;
        // Installed before the tool exists, so nothing in it can start a period on the real clock.
        AddStress::SetClock(&TestClock);
        tool = GameObject::Create("AddStress")->AddComponent<AddStress>();
    }
    void TearDown() override {
        // The reset comes first because it ends a tool that may still have workers; the test clock
        // must stay in place until they are gone.
        Engine::Reset();
        AddStress::SetClock(nullptr);
    }
    // Steps frames (each with a short real pause) until done() holds; false if it never does.
    template <class F>
    static bool FramesUntil(F done) {
        // The limit runs on real time because nowMs does not advance inside the loop, so a limit
        // on it would never be reached.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    AddStress* tool = nullptr;
};

TEST_F(AddStressTest, BothModesRunForTheirPeriodAndTheWorkersStartAgainForANewOne) {
    tool->m_addStressOnCoroutine = true;
    tool->m_addStressOnSubThread = true;
    Frames(4);
    EXPECT_TRUE(tool->IsAddingOnCoroutine());
    EXPECT_GE(tool->Counter(), 2);
    EXPECT_TRUE(tool->IsAddingOnSubThread());
    EXPECT_EQ(tool->WorkerCount(), 2);
    EXPECT_EQ(tool->AutoStopDate(), 5000 + 30 * 1000);
    EXPECT_TRUE(FramesUntil([&] { return tool->WorkerPasses(0) > 0 && tool->WorkerPasses(1) > 0; }));

    // Exactly the stop date, 35000, so reaching the date is already enough to end the period.
    nowMs = 5000 + 30 * 1000;
    EXPECT_TRUE(FramesUntil([&] { return !tool->m_addStressOnSubThread && tool->WorkerCount() == 0; }))
        << "the workers end their period, the switch reads off and they are joined";
    EXPECT_FALSE(tool->m_addStressOnCoroutine);
    // The switch already reads off, but the coroutine gets one more frame to end before it is
    // checked.
    Frames(1);
    EXPECT_FALSE(tool->IsAddingOnCoroutine());
    const int passes = tool->Counter();
    Frames(3);
    EXPECT_EQ(tool->Counter(), passes);

    // Well past the first stop date of 35000, so the new date of 120000 must be counted from this
    // start and not carried over.
    nowMs = 90000;
    tool->m_addStressOnSubThread = true;
    Frames(1);
    EXPECT_EQ(tool->WorkerCount(), 2);
    EXPECT_EQ(tool->AutoStopDate(), 90000 + 30 * 1000);
}

TEST_F(AddStressTest, SwitchedOffEarlyEachModeStopsAtTheNextFrame) {
    tool->m_addStressOnCoroutine = true;
    tool->m_addStressOnSubThread = true;
    Frames(5);
    tool->m_addStressOnCoroutine = false;
    tool->m_addStressOnSubThread = false;
    // Read before the frame that notices the switch, so that frame may not add a pass either.
    const int passes = tool->Counter();
    Frames(1);
    EXPECT_FALSE(tool->IsAddingOnCoroutine());
    EXPECT_FALSE(tool->IsAddingOnSubThread());
    EXPECT_EQ(tool->WorkerCount(), 0);
    Frames(3);
    EXPECT_EQ(tool->Counter(), passes);
}

TEST_F(AddStressTest, TheToolEndingJoinsItsWorkersAndSaysSoOnce) {
    LogCapture log;
    tool->m_addStressOnSubThread = true;
    Frames(2);
    ASSERT_EQ(tool->WorkerCount(), 2);
    Destroy(tool->gameObject());
    Frames(1);
    EXPECT_EQ(log.Count("Stop Add Stress"), 1u);

    // Quitting with nothing running only says it.
    log.Clear();
    GameObject::Create("Idle")->AddComponent<AddStress>();
    Frames(1);
    Engine::Reset();
    // Counts all lines, not just the message, so the tool destroyed earlier must add nothing
    // during the reset.
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("Stop Add Stress"));
}

}  // namespace
