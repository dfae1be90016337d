#pragma once
// Turns a stack of overlapping flat polygons into one simple outline polygon, the shape a
// 2D collider and the drawing match need. Exact polygon union is not worth its weight here:
// the parts are rasterised on a fine grid, the grid's boundary is traced and then simplified
// until it is short enough for a finger-drawn silhouette.
#include <vector>

#include "engine/Math.h"

class SilhouetteTracer {
public:
    struct Options {
        float cellSize = 4.0f;        // raster cell in model units
        int growCells = 1;            // grow the union a little so the outline covers the parts
        int maxPoints = 40;           // longest outline worth tracing with a finger
        float minHoleArea = 2500.0f;  // smaller gaps are filled; larger ones stay open (a bow)
        int channelCells = 3;         // width of the cut that opens a kept hole to the outside
    };

    // One counter-clockwise simple polygon covering the union of `polygons`. Holes larger
    // than `minHoleArea` are kept by a narrow cut to the outside, since a simple polygon
    // cannot hold a hole. Invalid input polygons are skipped with a log line; with nothing
    // usable left the result is empty.
    static std::vector<engine::Vector2> Trace(const std::vector<std::vector<engine::Vector2>>& polygons,
                                              const Options& options);
    static std::vector<engine::Vector2> Trace(const std::vector<std::vector<engine::Vector2>>& polygons) {
        return Trace(polygons, Options{});
    }

    // Geometry checks shared with the shape table.
    static float SignedArea(const std::vector<engine::Vector2>& polygon);
    static bool IsSimple(const std::vector<engine::Vector2>& polygon);
};
