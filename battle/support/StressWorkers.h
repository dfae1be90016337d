#pragma once
// The worker threads of the developer load tool. Standard library only: a worker never sees a
// scene object, only the atomics it shares with the main thread, its own lock and its own pass
// counter. Every thread is started and joined by the main thread; a worker that finds the load
// period over clears the shared switch and running flag and ends its own loop, and the main
// thread joins it at its next step (or at the end, from the destructor).
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// An atomic that a component can copy: a copy starts from the value read now.
template <class T>
class CopyableAtomic {
public:
    CopyableAtomic(T v = T()) : v_(v) {}
    CopyableAtomic(const CopyableAtomic& o) : v_(o.v_.load()) {}
    CopyableAtomic& operator=(const CopyableAtomic& o) {
        v_.store(o.v_.load());
        return *this;
    }
    CopyableAtomic& operator=(T v) {
        v_.store(v);
        return *this;
    }
    operator T() const { return v_.load(); }
    std::atomic<T>& get() { return v_; }

private:
    std::atomic<T> v_;
};

class StressWorkers {
public:
    // Milliseconds of a clock that any thread may read at any time.
    using ClockMs = int64_t (*)();

    // What the workers share with the main thread.
    struct Shared {
        std::atomic<bool>& wanted;   // the worker-mode switch; cleared by a worker when the period ends
        std::atomic<bool>& running;  // the workers' running flag
        std::atomic<int64_t>& stopAtMs;
        std::atomic<float>& deltaTime;  // input of the unit of work
    };

    StressWorkers(Shared shared, ClockMs clock) : shared_(shared), clock_(clock) {}
    ~StressWorkers() { StopAll(); }
    StressWorkers(const StressWorkers&) = delete;
    StressWorkers& operator=(const StressWorkers&) = delete;

    // Main thread. Joins any workers left from an earlier period, then starts count workers that
    // do calcCount units of work per pass. The running flag is set before the first one starts.
    void Start(int count, int calcCount);
    // Main thread. Clears the running flag, asks every worker to stop and waits for all of them.
    void StopAll();
    // Main thread. Joins the workers when none is running any more (they ended the period).
    void JoinFinished();

    int Count() const { return static_cast<int>(threads_.size()); }
    // Passes made by worker i (read under its lock); 0 for an index without a worker.
    int Passes(int i) const;

    // The unit of work: keeps the processor busy; the results are discarded but always computed.
    static void Calc(float deltaTime);

private:
    void ThreadWork(int i, int calcCount);

    Shared shared_;
    ClockMs clock_;
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
    std::vector<std::unique_ptr<std::mutex>> syncs_;
    std::vector<int> cnts_;  // each guarded by its worker's lock
};
