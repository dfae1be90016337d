#pragma once
// A capsule filling `size` around the collider's offset: a rectangle with round ends along
// `direction`. When it is no longer than wide it is a circle.
#include "engine/physics/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

class CapsuleCollider2D final : public Collider2D {
    ENGINE_COMPONENT(CapsuleCollider2D)
public:
    Vector2 size() const { return size_; }
    void set_size(Vector2 value);
    CapsuleDirection2D direction() const { return direction_; }
    void set_direction(CapsuleDirection2D value);

protected:
    void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const override;

private:
    Vector2 size_{0.5f, 1.0f};
    CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
