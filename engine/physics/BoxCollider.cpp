#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Transform.h"

namespace engine {

namespace {

// The box as a centre and three half-axes in world space: every point is C + s0 a0 + s1 a1 + s2 a2
// with each |si| <= 1. Works for any scale, shear or flattening of the object.
struct WorldBox {
    Vector3 c;
    Vector3 a[3];
};

WorldBox Make(const Transform& t, Vector3 center, Vector3 size) {
    Matrix4x4 m = t.localToWorldMatrix();
    WorldBox b;
    b.c = m.MultiplyPoint3x4(center);
    for (int i = 0; i < 3; ++i) b.a[i] = m.GetColumn3(i) * (std::fabs(size[i]) * 0.5f);
    return b;
}

}  // namespace

Bounds BoxCollider::bounds() const {
    WorldBox b = Make(*transform(), center, size);
    Vector3 e{};
    for (const Vector3& a : b.a) e += Vector3{std::fabs(a.x), std::fabs(a.y), std::fabs(a.z)};
    Bounds out;
    out.center = b.c;
    out.extents = e;
    return out;
}

bool BoxCollider::Intersect(const Ray& ray, float& distance) const {
    WorldBox b = Make(*transform(), center, size);
    const Vector3& a0 = b.a[0];
    const Vector3& a1 = b.a[1];
    const Vector3& a2 = b.a[2];
    Vector3 w = ray.origin - b.c;
    float scale = a0.magnitude() * a1.magnitude() * a2.magnitude();
    float det = Vector3::Dot(a0, Vector3::Cross(a1, a2));
    if (scale > 0 && std::fabs(det) > 1e-6f * scale) {
        // Solid box: slabs in box coordinates (the ray parameter is the same there).
        Vector3 r[3] = {Vector3::Cross(a1, a2) / det, Vector3::Cross(a2, a0) / det, Vector3::Cross(a0, a1) / det};
        float tMin = -std::numeric_limits<float>::infinity(), tMax = std::numeric_limits<float>::infinity();
        for (const Vector3& row : r) {
            float s = Vector3::Dot(row, w), ds = Vector3::Dot(row, ray.direction);
            if (std::fabs(ds) < 1e-12f) {
                if (std::fabs(s) > 1) return false;
                continue;
            }
            float t1 = (-1 - s) / ds, t2 = (1 - s) / ds;
            if (t1 > t2) std::swap(t1, t2);
            tMin = std::max(tMin, t1);
            tMax = std::min(tMax, t2);
            if (tMin > tMax) return false;
        }
        if (tMin < 0) return false;  // behind, or starting inside
        distance = tMin;
        return true;
    }
    // Flat: the rectangle spanned by the two longest-crossing half-axes.
    const Vector3* p = &a0;
    const Vector3* q = &a1;
    float best = Vector3::Cross(a0, a1).sqrMagnitude();
    if (float c = Vector3::Cross(a1, a2).sqrMagnitude(); c > best) p = &a1, q = &a2, best = c;
    if (float c = Vector3::Cross(a0, a2).sqrMagnitude(); c > best) p = &a0, q = &a2, best = c;
    if (best <= 0) return false;  // a line or a point
    Vector3 n = Vector3::Cross(*p, *q);
    float dn = Vector3::Dot(ray.direction, n);
    if (std::fabs(dn) < 1e-12f * std::sqrt(best)) return false;  // parallel to the rectangle
    float t = -Vector3::Dot(w, n) / dn;
    if (t < 0) return false;
    Vector3 x = w + ray.direction * t;
    float pp = Vector3::Dot(*p, *p), pq = Vector3::Dot(*p, *q), qq = Vector3::Dot(*q, *q);
    float g = pp * qq - pq * pq;
    if (g <= 0) return false;
    float xp = Vector3::Dot(x, *p), xq = Vector3::Dot(x, *q);
    float s = (xp * qq - xq * pq) / g, u = (xq * pp - xp * pq) / g;
    constexpr float kEdge = 1.0f + 1e-5f;
    if (std::fabs(s) > kEdge || std::fabs(u) > kEdge) return false;
    distance = t;
    return true;
}

}  // namespace engine
