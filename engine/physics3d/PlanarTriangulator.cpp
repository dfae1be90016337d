/*
 * Turns a polygon in space into a 2D outline and hands that to Triangulator. Normal gives the
 * plane, two unit axes are built in it, and each point becomes its distances along them. Points
 * keep their order, so the returned indices fit the 3D polygon too.
 */
#include "engine/physics3d/PlanarTriangulator.h"

#include <cmath>

#include "engine/render/Triangulator.h"

namespace engine {

Vector3 PlanarTriangulator::Normal(const std::vector<Vector3>& polygon) {
    // Summed in doubles to limit rounding. The unit square (0,0), (1,0), (1,1), (0,1) at z = 0
    // gives nz = 2, twice its area.
    double nx = 0, ny = 0, nz = 0;
    for (size_t i = 0, n = polygon.size(); i < n; ++i) {
        const Vector3& a = polygon[i];
        const Vector3& b = polygon[(i + 1) % n];
        nx += (static_cast<double>(a.y) - b.y) * (static_cast<double>(a.z) + b.z);
        ny += (static_cast<double>(a.z) - b.z) * (static_cast<double>(a.x) + b.x);
        nz += (static_cast<double>(a.x) - b.x) * (static_cast<double>(a.y) + b.y);
    }
    return {static_cast<float>(nx), static_cast<float>(ny), static_cast<float>(nz)};
}

std::vector<int> PlanarTriangulator::Triangulate(const std::vector<Vector3>& polygon, Vector3 reference) {
    if (polygon.size() < 3) return {};
    const Vector3 area = Normal(polygon);
    const float length = area.magnitude();
    if (!(length > 0) || !std::isfinite(length)) return {};
    const Vector3 n = area / length;
    // u and v span the plane with u x v = n, so the outline keeps its turn in (u, v).
    const Vector3 helper = std::fabs(n.x) < 0.9f ? Vector3{1, 0, 0} : Vector3{0, 1, 0};
    // For n = (1, 0, 0) the x axis would give a zero cross product, so the y axis takes over
    // there.
    Vector3 u = Vector3::Cross(n, helper);
    u = u / u.magnitude();
    const Vector3 v = Vector3::Cross(n, u);
    std::vector<Vector2> flat;
    flat.reserve(polygon.size());
    for (const Vector3& p : polygon) {
        const Vector3 d = p - reference;
        flat.push_back({Vector3::Dot(d, u), Vector3::Dot(d, v)});
    }
    return Triangulator::Triangulate(flat);
}

}  // namespace engine
