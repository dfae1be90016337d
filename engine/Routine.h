#pragma once
// Resumable routines on C++20 coroutines. A routine is a member function returning Routine that
// co_awaits one of the waits below; it is started on a component with StartRoutine.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Routine };

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class Routine {
public:
    struct promise_type {
        WaitKind kind = WaitKind::None;
        double resumeAt = 0.0;     // scaled or unscaled time at which a seconds wait ends
        uint64_t waitFrame = 0;    // frame in which the wait began
        uint64_t waitRoutine = 0;  // routine waited for
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle Release() { return std::exchange(handle_, {}); }

private:
    Handle handle_;
};

namespace detail {
// Fills in the wait on the promise; the scheduler reads it when the routine suspends.
struct WaitAwaiter {
    WaitKind kind;
    double seconds = 0.0;
    uint64_t routine = 0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits seconds of scaled time (stands still while the time scale is 0). A wait of 0 or less
// still yields until the next frame.
inline detail::WaitAwaiter WaitForSeconds(float s) { return {WaitKind::Seconds, s}; }
// Waits seconds of unscaled time.
inline detail::WaitAwaiter WaitForSecondsRealtime(float s) { return {WaitKind::RealSeconds, s}; }
inline detail::WaitAwaiter NextFrame() { return {WaitKind::NextFrame}; }
inline detail::WaitAwaiter WaitForEndOfFrame() { return {WaitKind::EndOfFrame}; }
inline detail::WaitAwaiter WaitForFixedUpdate() { return {WaitKind::FixedStep}; }
// Waits until another routine has ended (or was stopped).
inline detail::WaitAwaiter WaitRoutine(RoutineHandle h) { return {WaitKind::Routine, 0.0, h.id}; }

}  // namespace engine
