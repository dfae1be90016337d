/*
 * Supplies one circle and marks the outline changed when its radius is set.
 */
#include "engine/physics/CircleCollider2D.h"

#include <cmath>

namespace engine {

void CircleCollider2D::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const {
    // Radius -2 at MaxScale 3 gives 6.
    out.circles.push_back({toFrame.Apply(offset()), std::fabs(radius_) * toFrame.MaxScale()});
}

}  // namespace engine
