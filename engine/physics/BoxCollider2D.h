#pragma once
// A rectangle of `size` centred on the collider's offset.
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D final : public Collider2D {
    ENGINE_COMPONENT(BoxCollider2D)
public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 value);

protected:
    void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const override;

private:
    Vector2 size_{1, 1};
};

}  // namespace engine
