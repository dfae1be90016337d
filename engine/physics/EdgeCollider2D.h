#pragma once
// An open line through `points` (local), `edgeRadius` thick on each side. Fewer than two points
// make no line.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace engine {

class EdgeCollider2D final : public Collider2D {
    ENGINE_COMPONENT(EdgeCollider2D)
public:
    const std::vector<Vector2>& points() const { return points_; }
    void set_points(std::vector<Vector2> value);
    int pointCount() const { return static_cast<int>(points_.size()); }
    float edgeRadius() const { return edgeRadius_; }
    void set_edgeRadius(float value);

protected:
    void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const override;

private:
    std::vector<Vector2> points_{{-0.5f, 0.0f}, {0.5f, 0.0f}};
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
