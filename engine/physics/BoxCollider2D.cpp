/*
 * Supplies a rectangle as one four-corner polygon, each corner mapped separately so rotation and
 * shear carry through.
 */
#include "engine/physics/BoxCollider2D.h"

#include <cmath>

namespace engine {

void BoxCollider2D::set_size(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const {
    // A negative size gives the same rectangle: {-2, 1} yields {1, 0.5}.
    Vector2 h{std::fabs(size_.x) * 0.5f, std::fabs(size_.y) * 0.5f};
    Vector2 o = offset();
    out.polygons.push_back({toFrame.Apply({o.x - h.x, o.y - h.y}), toFrame.Apply({o.x + h.x, o.y - h.y}),
                            toFrame.Apply({o.x + h.x, o.y + h.y}), toFrame.Apply({o.x - h.x, o.y + h.y})});
}

}  // namespace engine
