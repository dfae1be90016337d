#pragma once
// Runs fn(0) .. fn(count - 1) on up to a few threads at once, this one included, and returns
// when all are done. For start-up work made of independent pure pieces (each writes only its own
// slot), so the result is the same as one by one.
#include <cstddef>
#include <functional>

namespace engine {

void ForEachOnThreads(size_t count, const std::function<void(size_t)>& fn, size_t maxThreads = 4);

}  // namespace engine
