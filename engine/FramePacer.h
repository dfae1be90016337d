#pragma once
// Holds a window's frames to the game's 60 per second. Each frame is due one period after the
// one before, on a fixed grid, so short and long frames even out instead of drifting; the loop
// sleeps until the due time (never spins). A frame that is late by more than kMaxLag (a stall,
// a dragged window, a debugger) restarts the grid at once rather than racing to catch up.
// When presents wait for the display, a frame already comes at its due time or later and the
// sleep is nil. Headless runs are not paced.
#include <chrono>

namespace engine {

class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = std::chrono::microseconds(16667);
    static constexpr Clock::duration kMaxLag = std::chrono::milliseconds(250);

    explicit FramePacer(Clock::time_point start) : due_(start) {}
    // The time the next frame is due, given that the current one has just been shown at `now`.
    Clock::time_point Next(Clock::time_point now);
    // Sleeps until the next frame is due.
    void Wait();

private:
    Clock::time_point due_;
};

}  // namespace engine
