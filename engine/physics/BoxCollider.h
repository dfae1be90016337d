#pragma once
// A box of `size` around `center` (local units) under the object's full world transform. A
// zero size on one axis makes a flat rectangle, which rays still hit.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider final : public Collider {
    ENGINE_COMPONENT(BoxCollider)
public:
    Vector3 center;
    Vector3 size{1, 1, 1};

    Bounds bounds() const override;

protected:
    bool Intersect(const Ray& ray, float& distance) const override;
};

}  // namespace engine
