#pragma once
// Builds the ribbon of a line or a trail in screen pixels: each point gets a width across the
// view direction (so the ribbon always faces the camera), joints are mitred with a limit, and
// the ends can be rounded.
#include <vector>

#include "engine/Math.h"

namespace engine {

class RenderContext;
struct ScreenVertex;

struct StripPoint {
    Vector3 position;  // world
    float width = 1;   // world units
    Color color;
    float u = 0;  // texture coordinate along the ribbon
};

class StripBuilder {
public:
    // Appends triangles to vertices / indices. capVertices > 0 rounds both ends with that many
    // steps; loop joins the last point back to the first.
    static void Build(const RenderContext& ctx, const std::vector<StripPoint>& points, int capVertices, bool loop,
                      std::vector<ScreenVertex>& vertices, std::vector<int>& indices);
};

}  // namespace engine
