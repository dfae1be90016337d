#pragma once
// A triangle mesh built from vertices and index triples (local units). Mesh colliders test rays
// against it; nothing draws it. Normals and bounds are kept only when recalculated.
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Mesh {
public:
    Mesh() = default;
    explicit Mesh(std::string name) : name(std::move(name)) {}

    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void set_vertices(std::vector<Vector3> value) { vertices_ = std::move(value); }
    // Three indices per triangle. A list that is not whole triples, or that names a vertex the
    // mesh does not have, is refused with a log line and the triangles are left empty.
    const std::vector<int>& triangles() const { return triangles_; }
    void set_triangles(std::vector<int> value);
    const std::vector<Vector3>& normals() const { return normals_; }
    const Bounds& bounds() const { return bounds_; }

    // Per vertex: the unit average of the faces around it ((b - a) x (c - a) of each triangle).
    void RecalculateNormals();
    // The local box of every vertex (empty at the origin without vertices).
    void RecalculateBounds();

private:
    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector3> normals_;
    Bounds bounds_;
};

}  // namespace engine
