#include "engine/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;
using std::chrono::milliseconds;

namespace {
constexpr FramePacer::Clock::duration P = FramePacer::kPeriod;
}

// Frames are due on a fixed grid: a quick frame waits for its slot, a slow one is made up by the
// next, and a stall restarts the grid instead of running frames back to back to catch up.
TEST(FramePacerTest, DueTimesStayOnTheGridUntilAStall) {
    const FramePacer::Clock::time_point t0{};
    FramePacer pacer(t0);
    struct Step {
        FramePacer::Clock::duration shownAt;  // when the frame was shown, after t0
        FramePacer::Clock::duration due;      // when the next one is due
    };
    const Step steps[] = {
        {milliseconds(2), 1 * P},                 // quick frame: sleeps most of its slot
        {1 * P + milliseconds(1), 2 * P},         // on time
        {2 * P + milliseconds(15), 3 * P},        // slow: the next frame is due sooner
        {3 * P + milliseconds(20), 4 * P},        // late, but not yet a stall: due at once
        {4 * P + milliseconds(1), 5 * P},         // back on the grid, no drift
        {5 * P + milliseconds(400), 5 * P + milliseconds(400)},  // a stall: the grid restarts now
        {5 * P + milliseconds(401), 6 * P + milliseconds(400)},
    };
    for (const Step& s : steps) EXPECT_EQ(pacer.Next(t0 + s.shownAt) - t0, s.due);
}
