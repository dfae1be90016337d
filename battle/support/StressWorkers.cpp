/*
 * Loads the processor with threads that repeat a fixed batch of maths until the shared stop time.
 * Start launches them, and each loops in ThreadWork, counting passes under its own lock. The first
 * worker to see the time run out clears the running flag, the others leave after their current
 * batch, and JoinFinished then collects the threads.
 */
#include "battle/support/StressWorkers.h"

#include <pthread.h>

#include <cmath>
#include <string>

namespace {
// Written on every call, so the compiler cannot drop the work as unused.
thread_local volatile double sink = 0;
}  // namespace

void StressWorkers::Calc(float deltaTime) {
    const double t = deltaTime;
    sink = std::pow(10.0, 39);
    sink = std::tan(t);
    sink = std::cos(t);
    sink = std::pow(10.0, 38);
    sink = std::sin(t);
}

void StressWorkers::Start(int count, int calcCount) {
    StopAll();
    stop_ = false;
    shared_.running = true;
    cnts_.assign(static_cast<size_t>(std::max(count, 0)), 0);
    // All locks and counters must exist before the first thread starts, since workers index both
    // vectors while later threads are still being added.
    for (int i = 0; i < count; ++i) syncs_.push_back(std::make_unique<std::mutex>());
    for (int i = 0; i < count; ++i) {
        threads_.emplace_back(&StressWorkers::ThreadWork, this, i, calcCount);
        // Named after its index, for a debugger's thread list.
        pthread_setname_np(threads_.back().native_handle(), std::to_string(i).c_str());
    }
}

void StressWorkers::StopAll() {
    shared_.running = false;
    stop_ = true;
    for (std::thread& t : threads_)
        if (t.joinable()) t.join();
    // Cleared only after the joins, because a worker uses its lock and counter until it returns.
    threads_.clear();
    syncs_.clear();
    cnts_.clear();
}

void StressWorkers::JoinFinished() {
    // Passes stay readable after the period ends until this join drops the counters.
    if (!threads_.empty() && !shared_.running) StopAll();
}

int StressWorkers::Passes(int i) const {
    if (i < 0 || i >= Count()) return 0;
    std::lock_guard<std::mutex> lock(*syncs_[static_cast<size_t>(i)]);
    return cnts_[static_cast<size_t>(i)];
}

void StressWorkers::ThreadWork(int i, int calcCount) {
    std::mutex& sync = *syncs_[static_cast<size_t>(i)];
    while (!stop_) {
        if (shared_.running && clock_() >= shared_.stopAtMs) {
            // The period is over: the switch reads off, and every worker ends its loop.
            shared_.wanted = false;
            shared_.running = false;
            return;
        }
        std::this_thread::yield();
        {
            std::lock_guard<std::mutex> lock(sync);
            // Counted before the batch runs, so the figure includes a pass still in progress.
            ++cnts_[static_cast<size_t>(i)];
        }
        for (int n = 0; n < calcCount; ++n) Calc(shared_.deltaTime);
        if (!shared_.running) return;
    }
}
