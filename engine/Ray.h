#pragma once
// A half-line in 3D: touch rays from cameras and the hit tests that take them.
#include "engine/Math.h"

namespace engine {

struct Ray {
    Vector3 origin;
    Vector3 direction;  // unit length when made by a camera; hit tests normalise it anyway
    Vector3 GetPoint(float d) const { return origin + direction * d; }
};

}  // namespace engine
