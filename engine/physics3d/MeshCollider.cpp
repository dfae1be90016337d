/*
 * Answers rays and gives a world box by carrying the shared mesh's vertices through the object's
 * matrix on every call. Nothing is cached, so a moved object or changed mesh counts at once, at a
 * cost that grows with the mesh. Awake fills in a missing mesh, and without one no ray hits.
 */
#include "engine/physics3d/MeshCollider.h"

#include <cmath>
#include <limits>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics3d/MeshFilter.h"

namespace engine {

void MeshCollider::Awake() {
    if (sharedMesh) return;
    if (auto* filter = GetComponent<MeshFilter>()) sharedMesh = filter->sharedMesh;
}

Bounds MeshCollider::bounds() const {
    const Matrix4x4 m = transform()->localToWorldMatrix();
    Bounds out;
    // Without vertices the result stays a box of no size at the object's position.
    out.center = m.MultiplyPoint3x4(Vector3{});
    if (!sharedMesh || sharedMesh->vertices().empty()) return out;
    bool first = true;
    for (const Vector3& v : sharedMesh->vertices()) {
        const Vector3 w = m.MultiplyPoint3x4(v);
        // The first vertex replaces the starting box, which would otherwise pull the object's
        // origin into the result.
        if (first) out = Bounds(w, Vector3{});
        else out.Encapsulate(w);
        first = false;
    }
    return out;
}

bool MeshCollider::Intersect(const Ray& ray, float& distance) const {
    if (!sharedMesh) return false;
    const std::vector<Vector3>& vs = sharedMesh->vertices();
    const std::vector<int>& tris = sharedMesh->triangles();
    const Matrix4x4 m = transform()->localToWorldMatrix();
    float best = std::numeric_limits<float>::infinity();
    for (size_t i = 0; i + 2 < tris.size(); i += 3) {
        const Vector3 a = m.MultiplyPoint3x4(vs[static_cast<size_t>(tris[i])]);
        const Vector3 b = m.MultiplyPoint3x4(vs[static_cast<size_t>(tris[i + 1])]);
        const Vector3 c = m.MultiplyPoint3x4(vs[static_cast<size_t>(tris[i + 2])]);
        // Moller-Trumbore, either face.
        const Vector3 e1 = b - a, e2 = c - a;
        const Vector3 p = Vector3::Cross(ray.direction, e2);
        const float det = Vector3::Dot(e1, p);
        const float scale = e1.sqrMagnitude() * e2.sqrMagnitude();
        // The limit grows with the edges, so small and large triangles are judged alike; the
        // negated test also drops NaN.
        if (!(det * det > 1e-12f * scale)) continue;  // parallel, or a sliver with no area
        const float inv = 1.0f / det;
        const Vector3 s = ray.origin - a;
        const float u = Vector3::Dot(s, p) * inv;
        // The small margin keeps a ray along a shared edge from slipping between two triangles.
        if (u < -1e-6f || u > 1 + 1e-6f) continue;
        const Vector3 q = Vector3::Cross(s, e1);
        const float v = Vector3::Dot(ray.direction, q) * inv;
        if (v < -1e-6f || u + v > 1 + 1e-6f) continue;
        const float t = Vector3::Dot(e2, q) * inv;
        if (t >= 0 && t < best) best = t;
    }
    if (!std::isfinite(best)) return false;
    // Written only on a hit; a miss leaves the caller's value alone.
    distance = best;
    return true;
}

}  // namespace engine
