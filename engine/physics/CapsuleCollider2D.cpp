#include "engine/physics/CapsuleCollider2D.h"

#include <cmath>

namespace engine {

void CapsuleCollider2D::set_size(Vector2 value) {
    size_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::set_direction(CapsuleDirection2D value) {
    direction_ = value;
    ShapeChanged();
}

void CapsuleCollider2D::AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const {
    bool vertical = direction_ == CapsuleDirection2D::Vertical;
    // Local axes: `along` runs between the round ends, `across` spans the width.
    Vector2 along = vertical ? Vector2{0, 1} : Vector2{1, 0};
    Vector2 across = vertical ? Vector2{1, 0} : Vector2{0, 1};
    float localLength = std::fabs(vertical ? size_.y : size_.x);
    float localWidth = std::fabs(vertical ? size_.x : size_.y);
    float alongScale = (toFrame.ApplyVector(along)).magnitude();
    float acrossScale = (toFrame.ApplyVector(across)).magnitude();
    float radius = localWidth * 0.5f * acrossScale;  // in the frame
    float length = localLength * alongScale;
    Vector2 o = offset();
    if (length <= 2 * radius || alongScale <= 0) {
        out.circles.push_back({toFrame.Apply(o), std::fmax(radius, length * 0.5f)});
        return;
    }
    // Half the straight part, back in local units so the ends follow the object's matrix.
    float half = (length * 0.5f - radius) / alongScale;
    float w = localWidth * 0.5f;
    Vector2 e1 = o + along * half, e0 = o - along * half;
    out.circles.push_back({toFrame.Apply(e0), radius});
    out.circles.push_back({toFrame.Apply(e1), radius});
    out.polygons.push_back({toFrame.Apply(e0 - across * w), toFrame.Apply(e0 + across * w), toFrame.Apply(e1 + across * w),
                            toFrame.Apply(e1 - across * w)});
}

}  // namespace engine
