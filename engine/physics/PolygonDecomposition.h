#pragma once
// Turns an outline (any orientation, concave or self-crossing) into convex pieces of at most
// eight points, the only polygons Box2D takes.
//  - A simple convex outline is kept whole (split in fans of eight points when longer).
//  - A simple concave outline is triangulated by ear clipping; neighbouring triangles are then
//    merged while the result stays convex and within eight points.
//  - A self-crossing outline is first cut at its crossings into simple loops, each filled and
//    decomposed as above, so the pieces cover every region the outline goes round. Should the
//    cutting give up (very many crossings), the ear clipper's fallback still yields only valid
//    triangles.
// Repeated and collinear points are dropped first. Sizes are not judged here: a piece that is
// too small for the physics is rejected later, once it is in metres.
#include <vector>

#include "engine/Math.h"

namespace engine {

class PolygonDecomposition {
public:
    enum class Status {
        Ok,
        TooFewPoints,  // fewer than 3 distinct, non-collinear points
        NotFinite,     // a point is not a number or infinite
        NoArea,        // the outline encloses (next to) nothing
    };
    struct Result {
        std::vector<std::vector<Vector2>> pieces;  // convex, counter-clockwise, 3 to 8 points
        Status status = Status::Ok;
        bool selfCrossing = false;
    };

    static constexpr int kMaxPieceVertices = 8;

    static Result Decompose(const std::vector<Vector2>& outline);
    // Positive for counter-clockwise outlines.
    static double SignedArea(const std::vector<Vector2>& outline);
};

}  // namespace engine
