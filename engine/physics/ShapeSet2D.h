#pragma once
// What a 2D collider's outline is made of in some 2D frame (world units): convex polygons,
// circles and segments. Colliders describe themselves this way; the world turns the pieces into
// Box2D fixtures after checking them, and bounds are taken from the same pieces.
#include <cmath>
#include <vector>

#include "engine/Math.h"

namespace engine {

// p -> M p + t in the plane. Built from an object's 4x4 matrix by keeping what lands on the
// x-y plane, so a collider follows its object's full world transform, projected.
struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1;  // M = [a b; c d]
    float tx = 0, ty = 0;

    static Affine2 FromMatrix(const Matrix4x4& m) {
        return {m.m[0][0], m.m[1][0], m.m[0][1], m.m[1][1], m.m[3][0], m.m[3][1]};
    }
    Vector2 Apply(Vector2 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty}; }
    Vector2 ApplyVector(Vector2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    float ColumnX() const { return std::sqrt(a * a + c * c); }
    float ColumnY() const { return std::sqrt(b * b + d * d); }
    // How much a local length grows at most; circle radii scale by it.
    float MaxScale() const { return std::fmax(ColumnX(), ColumnY()); }
    // The same map seen from a frame at `origin` turned by `angle` radians.
    Affine2 InFrame(Vector2 origin, float angle) const {
        float cs = std::cos(angle), sn = std::sin(angle);
        float dx = tx - origin.x, dy = ty - origin.y;
        return {cs * a + sn * c, cs * b + sn * d, -sn * a + cs * c, -sn * b + cs * d, cs * dx + sn * dy, -sn * dx + cs * dy};
    }
    bool NearlyEquals(const Affine2& o, float linearTolerance, float translationTolerance) const {
        return std::fabs(a - o.a) <= linearTolerance && std::fabs(b - o.b) <= linearTolerance &&
               std::fabs(c - o.c) <= linearTolerance && std::fabs(d - o.d) <= linearTolerance &&
               std::fabs(tx - o.tx) <= translationTolerance && std::fabs(ty - o.ty) <= translationTolerance;
    }
    bool IsFinite() const {
        return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d) && std::isfinite(tx) &&
               std::isfinite(ty);
    }
};

// The turn of a rotation about the view axis, radians: the angle of the object's projected up
// axis (its right axis when up is seen end-on). Turning a transform about world z changes it by
// exactly that angle, whatever else the rotation holds.
inline float PlanarAngle(const Quaternion& q) {
    Vector3 up = q * Vector3::up();
    if (up.x * up.x + up.y * up.y > 1e-12f) return std::atan2(-up.x, up.y);
    Vector3 right = q * Vector3::right();
    return std::atan2(right.y, right.x);
}

// An angle difference brought into [-pi, pi].
inline float WrapAngle(float radians) { return std::remainder(radians, 2.0f * Mathf::PI); }

struct ShapeSet2D {
    struct Circle {
        Vector2 center;
        float radius = 0;
    };
    struct Segment {
        Vector2 a, b;
        float radius = 0;
    };
    std::vector<std::vector<Vector2>> polygons;  // convex, at most 8 points each
    std::vector<Circle> circles;
    std::vector<Segment> segments;
    bool rejected = false;  // some input could not be used at all (points that are not numbers)

    bool empty() const { return polygons.empty() && circles.empty() && segments.empty(); }
};

}  // namespace engine
