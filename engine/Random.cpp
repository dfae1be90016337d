#include "engine/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937& Gen() {
    static std::mt19937 gen(12345u);
    return gen;
}
}  // namespace

void Random::InitState(uint32_t seed) { Gen().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejection keeps the draw uniform and the same on every platform.
    uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    uint32_t r;
    do r = Gen()(); while (r >= limit);
    return static_cast<int>(min + static_cast<int64_t>(r % span));
}

float Random::Range(float min, float max) {
    double t = static_cast<double>(Gen()()) / static_cast<double>(UINT32_MAX);  // both ends reachable
    return static_cast<float>(min + (static_cast<double>(max) - min) * t);
}

float Random::value() { return Range(0.0f, 1.0f); }

}  // namespace engine
