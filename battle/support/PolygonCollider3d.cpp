/*
 * Turns an outline into a flat mesh and hands that one mesh to both the mesh filter and the mesh
 * collider. Create can be called again after the outline changes: it builds a new mesh and reuses
 * the components it already has. PosRotation2D is a separate static helper for turning points and
 * does not touch the outline.
 */
#include "battle/support/PolygonCollider3d.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics3d/Mesh.h"
#include "engine/physics3d/MeshCollider.h"
#include "engine/physics3d/MeshFilter.h"
#include "engine/physics3d/PlanarTriangulator.h"

// Working storage shared by all PosRotation2D calls; callers receive a copy.
engine::Vector3 PolygonCollider3d::calcVec3;

void PolygonCollider3d::Awake() {
    if (isCreateOnAwake) Create(false, false);
}

void PolygonCollider3d::Create(bool _reverseX, bool _reverseY) {
    // A triangle needs three points. Returning here leaves any earlier mesh and collider in place.
    if (vertexPos.size() < 3) {
        engine::Log::Error("There is not enough number of vertices.");
        return;
    }
    parent = transform()->parent();
    mesh = std::make_shared<engine::Mesh>("Polygon Collider");

    vertexPosTemp.resize(vertexPos.size());
    for (size_t i = 0; i < vertexPos.size(); ++i) {
        engine::Vector3 v = vertexPos[i];
        if (_reverseX) v.x = -v.x;
        if (_reverseY) v.y = -v.y;
        vertexPosTemp[i] = v;
        vertexPos[i] = v;
    }
    std::vector<int> triangles = engine::PlanarTriangulator::Triangulate(vertexPosTemp, engine::Vector3{});
    if (triangles.empty())
        engine::Log::Warning(gameObject()->name() + ": PolygonCollider3d outline has no area; its collider is empty");
    // Also reached when there are no triangles, so an outline without area still replaces the
    // earlier surface.
    mesh->set_vertices(vertexPosTemp);
    mesh->set_triangles(std::move(triangles));
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();

    if (!meshFilter) meshFilter = GetComponent<engine::MeshFilter>();
    if (!meshFilter) meshFilter = gameObject()->AddComponent<engine::MeshFilter>();
    meshFilter->sharedMesh = mesh;
    // Made again, the collider takes the new outline; a second collider would keep the old one.
    if (meshCollider) meshCollider->sharedMesh = mesh;
    else meshCollider = gameObject()->AddComponent<engine::MeshCollider>();
    transform()->SetParent(parent.get(), true);
}

// Positive angles turn clockwise in the x-y plane for Z: (1, 0) about the origin by 90 gives (0,
// -1). For Y the same point on x goes to z = -1, and for X a point at z = 1 goes to y = -1.
engine::Vector3 PolygonCollider3d::PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot, AXIS _axis) {
    const float r = _rot * engine::Mathf::Deg2Rad;
    const float c = std::cos(r), s = std::sin(r);
    const engine::Vector3 d = _pos - _center;
    // Starting from the input keeps the coordinate along the axis, which no case writes.
    calcVec3 = _pos;
    switch (_axis) {
        case AXIS::Z:
            calcVec3.x = _center.x + c * d.x + s * d.y;
            calcVec3.y = _center.y - s * d.x + c * d.y;
            break;
        case AXIS::Y:
            calcVec3.x = _center.x + c * d.x + s * d.z;
            calcVec3.z = _center.z - s * d.x + c * d.z;
            break;
        case AXIS::X:
            calcVec3.z = _center.z + c * d.z + s * d.y;
            calcVec3.y = _center.y - s * d.z + c * d.y;
            break;
    }
    return calcVec3;
}
