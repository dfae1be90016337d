#pragma once
// A sphere of `radius` around `center` (local units); under uneven scale it takes the largest.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider final : public Collider {
    ENGINE_COMPONENT(SphereCollider)
public:
    Vector3 center;
    float radius = 0.5f;

    Bounds bounds() const override;

protected:
    bool Intersect(const Ray& ray, float& distance) const override;

private:
    void World(Vector3& c, float& r) const;
};

}  // namespace engine
