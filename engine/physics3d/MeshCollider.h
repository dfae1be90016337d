#pragma once
// A collider made of a mesh's triangles under the object's full world transform. The mesh is a
// surface, not a solid: rays hit its triangles from either side, wherever they start. Without a
// mesh of its own it takes its object's MeshFilter mesh when it wakes.
#include <memory>

#include "engine/physics/Collider.h"
#include "engine/physics3d/Mesh.h"

namespace engine {

class MeshCollider final : public Collider {
    ENGINE_COMPONENT(MeshCollider)
public:
    std::shared_ptr<Mesh> sharedMesh;

    void Awake() override;
    Bounds bounds() const override;

protected:
    bool Intersect(const Ray& ray, float& distance) const override;
};

}  // namespace engine
