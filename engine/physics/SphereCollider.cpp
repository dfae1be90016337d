/*
 * Answers both the bounds and the ray test from one world-space sphere, worked out afresh from the
 * transform on each call.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/Transform.h"

namespace engine {

void SphereCollider::World(Vector3& c, float& r) const {
    const Transform* t = transform();
    c = t->TransformPoint(center);
    Vector3 s = t->lossyScale();
    // Signs are dropped, so mirroring is harmless: radius 0.5 under scale (1, -3, 2) gives 1.5.
    r = std::fabs(radius) * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

Bounds SphereCollider::bounds() const {
    Vector3 c;
    float r = 0;
    World(c, r);
    return Bounds(c, Vector3::one() * (2 * r));
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
    Vector3 c;
    float r = 0;
    World(c, r);
    Vector3 m = ray.origin - c;
    // Solves t^2 + 2bt + k = 0, which requires a direction of length 1. Starting 5 before the
    // centre with radius 2: b = -5, k = 21, disc = 4, so t = 3.
    float b = Vector3::Dot(m, ray.direction);
    float k = Vector3::Dot(m, m) - r * r;
    if (k >= 0 && b > 0) return false;  // outside and pointing away
    float disc = b * b - k;
    if (disc < 0) return false;
    float t = -b - std::sqrt(disc);
    if (t < 0) return false;  // starting inside
    distance = t;
    return true;
}

}  // namespace engine
