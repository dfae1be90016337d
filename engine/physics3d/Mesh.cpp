/*
 * Checks triangle lists against the mesh and works out normals and bounds from the stored
 * geometry. Vertices must go in before triangles, because set_triangles tests the indices against
 * the vertices held at that moment. Replacing either list later leaves the normals and bounds as
 * they were.
 */
#include "engine/physics3d/Mesh.h"

#include <string>

#include "engine/Log.h"

namespace engine {

void Mesh::set_triangles(std::vector<int> value) {
    bool whole = value.size() % 3 == 0;
    for (int i : value)
        if (i < 0 || static_cast<size_t>(i) >= vertices_.size()) whole = false;
    if (!whole) {
        Log::Error("Mesh " + name + ": " + std::to_string(value.size()) +
                   " triangle indices do not make whole triangles of its " + std::to_string(vertices_.size()) +
                   " vertices; no triangles set");
        triangles_.clear();
        return;
    }
    triangles_ = std::move(value);
}

void Mesh::RecalculateNormals() {
    normals_.assign(vertices_.size(), Vector3{});
    for (size_t t = 0; t + 2 < triangles_.size(); t += 3) {
        const int a = triangles_[t], b = triangles_[t + 1], c = triangles_[t + 2];
        // The cross product is as long as twice the triangle's area, so large faces weigh more in
        // the sum.
        const Vector3 n = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        normals_[a] += n;
        normals_[b] += n;
        normals_[c] += n;
    }
    for (Vector3& n : normals_) n = n.normalized();
}

void Mesh::RecalculateBounds() {
    // Reset first, so a mesh without vertices does not keep an older box.
    bounds_ = Bounds{};
    if (vertices_.empty()) return;
    Vector3 mn = vertices_.front(), mx = vertices_.front();
    for (const Vector3& v : vertices_) {
        mn = Vector3::Min(mn, v);
        mx = Vector3::Max(mx, v);
    }
    bounds_.SetMinMax(mn, mx);
}

}  // namespace engine
