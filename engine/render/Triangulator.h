#pragma once
// Splits a simple polygon (either winding, may be concave) into triangles by ear clipping.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Triangulator {
public:
    // Indices into `polygon`, three per triangle, counter-clockwise. Repeated points are
    // skipped; fewer than three usable points give no triangles. A self-crossing outline still
    // gives triangles covering it roughly (the remainder is fanned), never a hang.
    static std::vector<int> Triangulate(const std::vector<Vector2>& polygon);
    static float SignedArea(const std::vector<Vector2>& polygon);
};

}  // namespace engine
