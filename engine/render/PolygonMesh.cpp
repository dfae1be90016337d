/*
 * Keeps a list of flat polygons and derives a bounding box and triangle index lists from it. Edits
 * only mark the triangles stale; the next triangles() call rebuilds them all.
 */
#include "engine/render/PolygonMesh.h"

#include "engine/render/Triangulator.h"

namespace engine {

void PolygonMesh::AddPolygon(std::vector<Vector2> points, Color color, float z) {
    polygons_.push_back({std::move(points), color, z});
    triangulated_ = false;
}

void PolygonMesh::Clear() {
    polygons_.clear();
    triangulated_ = false;
}

Bounds PolygonMesh::bounds() const {
    bool any = false;
    Bounds b;
    for (const auto& p : polygons_)
        for (Vector2 v : p.points) {
            Vector3 q(v.x, v.y, p.z);
            if (!any) {
                // The first point replaces the default box, which would otherwise count as
                // content. With no points, the default Bounds is returned.
                b = Bounds(q, Vector3::zero());
                any = true;
            } else {
                b.Encapsulate(q);
            }
        }
    return b;
}

const std::vector<std::vector<int>>& PolygonMesh::triangles() const {
    if (!triangulated_) {
        triangles_.clear();
        for (const auto& p : polygons_) triangles_.push_back(Triangulator::Triangulate(p.points));
        triangulated_ = true;
    }
    return triangles_;
}

}  // namespace engine
