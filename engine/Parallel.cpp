/*
 * Deals indices out by stride, runs share 0 on the calling thread and the rest on helpers, then
 * waits for them.
 */
#include "engine/Parallel.h"

#include <algorithm>
#include <future>
#include <system_error>
#include <thread>
#include <vector>

namespace engine {

void ForEachOnThreads(size_t count, const std::function<void(size_t)>& fn, size_t maxThreads) {
    // hardware_concurrency() may return 0, hence the floor of 1. Count 10 with 4 workers: share 1
    // runs 1, 5, 9.
    const size_t workers = std::clamp<size_t>(std::min<size_t>(std::thread::hardware_concurrency(), maxThreads), 1,
                                              std::max<size_t>(count, 1));
    auto every = [&](size_t first) {
        for (size_t i = first; i < count; i += workers) fn(i);
    };
    std::vector<std::future<void>> helpers;
    for (size_t w = 1; w < workers; ++w) {
        try {
            helpers.push_back(std::async(std::launch::async, every, w));
        } catch (const std::system_error&) {
            every(w);  // no thread to spare: this one does that share too
        }
    }
    every(0);
    // Also rethrows what fn threw on a helper.
    for (auto& h : helpers) h.get();
}

}  // namespace engine
