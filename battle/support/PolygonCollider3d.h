#pragma once
// A flat 3D collider built from an outline: `vertexPos` (local points, in order) is triangulated
// into a mesh, which becomes the object's mesh and the surface of its mesh collider. Create may
// mirror the outline first, and writes the mirrored points back into `vertexPos`, so each call
// with a mirror flag mirrors the list again.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Mesh;
class MeshCollider;
class MeshFilter;
class Transform;
}  // namespace engine

class PolygonCollider3d : public engine::Component {
    ENGINE_COMPONENT(PolygonCollider3d)
public:
    enum class AXIS { X = 0, Y = 1, Z = 2 };

    // Settings.
    std::vector<engine::Vector3> vertexPos;
    bool isCreateOnAwake = false;

    // Made by Create.
    std::vector<engine::Vector3> vertexPosTemp;
    std::shared_ptr<engine::Mesh> mesh;
    engine::Ref<engine::MeshFilter> meshFilter;
    engine::Ref<engine::MeshCollider> meshCollider;
    engine::Ref<engine::Transform> parent;

    void Awake() override;
    void Create(bool _reverseX, bool _reverseY);

    // `_pos` turned about `_center` by `_rot` degrees in the plane across `_axis` (the part
    // along the axis kept).
    static engine::Vector3 PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot, AXIS _axis);

private:
    static engine::Vector3 calcVec3;
};
