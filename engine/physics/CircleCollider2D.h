#pragma once
// A circle of `radius` around the collider's offset; under uneven scale it takes the larger stretch.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CircleCollider2D)
public:
    float radius() const { return radius_; }
    void set_radius(float value);

protected:
    void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
