#include "engine/physics/Box2DShapes.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>

#include "engine/physics/PhysicsUnits.h"

namespace engine::Box2DShapes {

namespace {

using U = PhysicsUnits;

// What Box2D can take without asserting or quietly putting a box in its place: points at least
// the linear slop apart (it welds closer ones), and some area left (it needs a centroid).
constexpr float kWeld = b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;  // m^2 (0.25 square world units)
constexpr float kMinRadius = 0.5f * b2_linearSlop;

bool Finite(b2Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Twice the area of the triangle a b c, positive when it turns left.
float Cross(b2Vec2 a, b2Vec2 b, b2Vec2 c) { return b2Cross(b - a, c - a); }

// The convex hull of the points, counter-clockwise, without a vertex that lies within the weld
// distance of the line through its neighbours. Box2D wraps its own hull in floats and asserts when
// a nearly collinear vertex makes that wrap close on fewer than three points, so it is given a
// hull it cannot get wrong.
int Hull(b2Vec2* v, int n) {
    // At most eight points: sorted in place by x, then y.
    for (int i = 1; i < n; ++i)
        for (int j = i; j > 0 && (v[j].x < v[j - 1].x || (v[j].x == v[j - 1].x && v[j].y < v[j - 1].y)); --j)
            std::swap(v[j], v[j - 1]);
    b2Vec2 h[2 * b2_maxPolygonVertices];
    int m = 0;
    // Keeps b only while it stands off the line a c by more than the weld distance.
    auto turnsLeft = [](b2Vec2 a, b2Vec2 b, b2Vec2 c) { return Cross(a, b, c) > kWeld * b2Distance(a, c); };
    for (int i = 0; i < n; ++i) {  // lower chain
        while (m >= 2 && !turnsLeft(h[m - 2], h[m - 1], v[i])) --m;
        h[m++] = v[i];
    }
    for (int i = n - 2, lower = m + 1; i >= 0; --i) {  // upper chain
        while (m >= lower && !turnsLeft(h[m - 2], h[m - 1], v[i])) --m;
        h[m++] = v[i];
    }
    --m;  // the first point closes the chain
    std::copy(h, h + std::max(m, 0), v);
    return m;
}

bool MakePolygon(const std::vector<Vector2>& points, b2PolygonShape& shape) {
    if (points.size() < 3 || points.size() > static_cast<size_t>(b2_maxPolygonVertices)) return false;
    b2Vec2 v[b2_maxPolygonVertices];
    int n = 0;
    for (Vector2 p : points) {
        b2Vec2 m = U::ToB2(p);
        if (!Finite(m)) return false;
        bool close = false;
        for (int i = 0; i < n && !close; ++i) close = b2DistanceSquared(v[i], m) < kWeld * kWeld;
        if (!close) v[n++] = m;
    }
    if (n < 3) return false;
    n = Hull(v, n);
    if (n < 3) return false;
    float area = 0;
    for (int i = 0; i < n; ++i) area += b2Cross(v[i], v[(i + 1) % n]);
    if (std::fabs(area) * 0.5f < kMinArea) return false;
    shape.Set(v, n);
    return true;
}

}  // namespace

int Make(const ShapeSet2D& shapes, const std::function<void(const b2Shape&)>& take) {
    int skipped = 0;
    for (const auto& poly : shapes.polygons) {
        b2PolygonShape shape;
        if (MakePolygon(poly, shape))
            take(shape);
        else
            ++skipped;
    }
    for (const auto& c : shapes.circles) {
        b2CircleShape shape;
        shape.m_p = U::ToB2(c.center);
        shape.m_radius = U::ToMetres(c.radius);
        if (Finite(shape.m_p) && std::isfinite(shape.m_radius) && shape.m_radius >= kMinRadius)
            take(shape);
        else
            ++skipped;
    }
    for (const auto& s : shapes.segments) {
        b2Vec2 a = U::ToB2(s.a), b = U::ToB2(s.b);
        float r = U::ToMetres(s.radius);
        if (Finite(a) && Finite(b) && std::isfinite(r) && b2Distance(a, b) >= kWeld) {
            b2EdgeShape shape;
            shape.SetTwoSided(a, b);
            shape.m_radius = b2_polygonRadius + r;
            take(shape);
        } else {
            ++skipped;
        }
    }
    return skipped;
}

bool Contains(const b2Shape& shape, const b2Transform& xf, const b2Vec2& point) {
    if (shape.GetType() != b2Shape::e_edge) return shape.TestPoint(xf, point);
    // Box2D gives edges no inside; a point within the edge's radius is on it.
    const auto& edge = static_cast<const b2EdgeShape&>(shape);
    b2Vec2 p = b2MulT(xf, point);
    b2Vec2 d = edge.m_vertex2 - edge.m_vertex1;
    float len2 = b2Dot(d, d);
    float t = len2 > 0 ? b2Clamp(b2Dot(p - edge.m_vertex1, d) / len2, 0.0f, 1.0f) : 0.0f;
    b2Vec2 closest = edge.m_vertex1 + t * d;
    return b2DistanceSquared(p, closest) <= edge.m_radius * edge.m_radius;
}

}  // namespace engine::Box2DShapes
