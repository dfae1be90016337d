/*
 * Steps a fixed grid of due times and sleeps until each one.
 */
#include "engine/FramePacer.h"

#include <thread>

namespace engine {

FramePacer::Clock::time_point FramePacer::Next(Clock::time_point now) {
    due_ += kPeriod;
    // At 100 ms late the grid stands, so the next few sleeps return at once.
    if (due_ < now - kMaxLag) due_ = now;
    return due_;
}

void FramePacer::Wait() { std::this_thread::sleep_until(Next(Clock::now())); }

}  // namespace engine
