/*
 * Stores an edge's points and radius, reports each change through ShapeChanged(), and on request
 * turns n points into n - 1 segments in the caller's frame.
 */
#include "engine/physics/EdgeCollider2D.h"

#include <cmath>

namespace engine {

void EdgeCollider2D::set_points(std::vector<Vector2> value) {
    points_ = std::move(value);
    ShapeChanged();
}

void EdgeCollider2D::set_edgeRadius(float value) {
    edgeRadius_ = value;
    ShapeChanged();
}

void EdgeCollider2D::AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const {
    // One non-finite point rejects the whole edge before any segment is added.
    for (Vector2 p : points_)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) {
            out.rejected = true;
            return;
        }
    float radius = std::fabs(edgeRadius_) * toFrame.MaxScale();
    Vector2 o = offset();
    for (size_t i = 0; i + 1 < points_.size(); ++i)
        out.segments.push_back({toFrame.Apply(points_[i] + o), toFrame.Apply(points_[i + 1] + o), radius});
}

}  // namespace engine
