#pragma once
// Splits a flat polygon lying in any plane of 3D space into triangles: the outline is laid onto
// its own plane (its normal by Newell's method, which also serves a polygon a little off flat)
// and clipped ear by ear there. The triangles turn the same way as the outline, so a mirrored
// outline gives mirrored triangles.
#include <vector>

#include "engine/Math.h"

namespace engine {

class PlanarTriangulator {
public:
    // Indices into `polygon`, three per triangle. `reference` is the origin of the plane's own
    // coordinates (a point on or near the polygon keeps them small). An outline with no area
    // (fewer than three points, all on one line) gives none.
    static std::vector<int> Triangulate(const std::vector<Vector3>& polygon, Vector3 reference);
    // The polygon's area-weighted normal (length twice its area); zero when it has no area.
    static Vector3 Normal(const std::vector<Vector3>& polygon);
};

}  // namespace engine
