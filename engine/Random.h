#pragma once
// One shared, seedable source of random numbers.
#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // Integer in [min, max); returns min when the range is empty.
    static int Range(int min, int max);
    // Float in [min, max], both ends included.
    static float Range(float min, float max);
    // Float in [0, 1].
    static float value();
};

}  // namespace engine
