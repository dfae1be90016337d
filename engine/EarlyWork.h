#pragma once
// Start-up work begun early on a thread of its own and taken where it is first needed, so the
// main thread does not make it in the frames before the title. Only for pure work (it touches
// nothing shared but the log): its result is the same whenever and wherever it is made, so a run
// stays a pure function of seed and input. Its log lines are held and written by the taker, as
// if the work had run there.
//
// Start and Take are called on one thread (the main one). Take waits for the early work, or
// makes it there when it was never started; once taken, later Takes make it anew (tests clear
// the resources between cases and build them again).
#include <functional>
#include <future>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/Log.h"

namespace engine {

template <class T>
class EarlyWork {
public:
    explicit EarlyWork(std::function<T()> make) : make_(std::move(make)) {}
    EarlyWork(const EarlyWork&) = delete;
    EarlyWork& operator=(const EarlyWork&) = delete;
    // The program may end before anyone takes it: the destructor waits for the thread.
    ~EarlyWork() = default;

    void Start() {
        if (started_) return;
        started_ = true;
        try {
            running_ = std::async(std::launch::async, [make = make_] {
                LogHold hold;
                Held h{make(), {}};
                h.log = hold.Take();
                return h;
            });
        } catch (const std::system_error&) {
            started_ = false;  // no thread to spare: Take makes it
        }
    }

    T Take() {
        if (!running_.valid()) return make_();
        Held h = running_.get();
        LogHold::Release(h.log);
        return std::move(h.value);
    }

private:
    struct Held {
        T value;
        std::vector<LogHold::Line> log;
    };
    std::function<T()> make_;
    std::future<Held> running_;
    bool started_ = false;
};

}  // namespace engine
