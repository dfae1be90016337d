#pragma once
// A flat model with depth: filled polygons in the model's x-y plane, each with its own colour and
// z. Stands in for the weapon, skin and hilt models. Triangulated once, on first draw.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct MeshPolygon {
    std::vector<Vector2> points;  // a simple outline, either winding
    Color color = Color::white();
    float z = 0;  // offset along the model's z
};

class PolygonMesh {
public:
    PolygonMesh() = default;
    explicit PolygonMesh(std::string name) : name(std::move(name)) {}

    std::string name;
    void AddPolygon(std::vector<Vector2> points, Color color, float z = 0);
    const std::vector<MeshPolygon>& polygons() const { return polygons_; }
    void Clear();
    // Local box of every point.
    Bounds bounds() const;
    // Triangle indices per polygon (same order as polygons()).
    const std::vector<std::vector<int>>& triangles() const;

private:
    std::vector<MeshPolygon> polygons_;
    mutable std::vector<std::vector<int>> triangles_;
    mutable bool triangulated_ = false;
};

}  // namespace engine
