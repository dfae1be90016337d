/*
 * Turns a polygon outline into triangle indices by cutting off one convex corner at a time.
 * Triangulate builds a ring of indices to the usable points, uses SignedArea to make it
 * counter-clockwise, then shrinks it until three points are left or no corner can be cut. Cross
 * tells which way a corner turns and, through InTriangle, whether another point lies in its way.
 */
#include "engine/render/Triangulator.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Twice the signed area of the triangle o, a, b: positive when it runs counter-clockwise. (0,0),
// (1,0), (0,1) gives 1.
float Cross(Vector2 o, Vector2 a, Vector2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Inclusive of edges, for a counter-clockwise triangle.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

// Shoelace sum, positive for a counter-clockwise outline. Products are taken in double so that
// large coordinates do not swamp a small area. Fewer than three points give 0.
float Triangulator::SignedArea(const std::vector<Vector2>& p) {
    double a = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % n];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    return static_cast<float>(a * 0.5);
}

std::vector<int> Triangulator::Triangulate(const std::vector<Vector2>& polygon) {
    std::vector<int> out;
    std::vector<int> ring;
    ring.reserve(polygon.size());
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vector2& p = polygon[i];
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
        // Compares with the last point kept, not the last one read, so a run of points within 1e-6
        // units collapses to its first.
        if (!ring.empty() && (polygon[ring.back()] - p).sqrMagnitude() < 1e-12f) continue;
        ring.push_back(static_cast<int>(i));
    }
    while (ring.size() > 1 && (polygon[ring.front()] - polygon[ring.back()]).sqrMagnitude() < 1e-12f) ring.pop_back();
    if (ring.size() < 3) return out;

    std::vector<Vector2> pts;
    for (int i : ring) pts.push_back(polygon[i]);
    // Only the indices are reversed, so the output still refers to the caller's order of points.
    if (SignedArea(pts) < 0) {
        std::reverse(ring.begin(), ring.end());
    }
    out.reserve((ring.size() - 2) * 3);
    auto P = [&](int k) { return polygon[ring[static_cast<size_t>(k)]]; };
    // Each pass removes one point or leaves the loop, so this bound is a backstop: 41 passes for
    // five points.
    size_t guard = ring.size() * ring.size() + 16;
    while (ring.size() > 3 && guard-- > 0) {
        int n = static_cast<int>(ring.size());
        bool clipped = false;
        for (int i = 0; i < n; ++i) {
            int ip = (i + n - 1) % n, in = (i + 1) % n;
            Vector2 a = P(ip), b = P(i), c = P(in);
            float turn = Cross(a, b, c);
            if (turn <= 1e-9f) {
                if (std::fabs(turn) <= 1e-9f) {
                    // Collinear: drop the middle point, it adds no area.
                    ring.erase(ring.begin() + i);
                    clipped = true;
                    break;
                }
                continue;
            }
            bool ear = true;
            for (int k = 0; k < n && ear; ++k) {
                if (k == ip || k == i || k == in) continue;
                Vector2 q = P(k);
                // A point lying on a corner of the ear must not block it, and the inclusive
                // InTriangle would count it as inside.
                if ((q - a).sqrMagnitude() < 1e-12f || (q - b).sqrMagnitude() < 1e-12f || (q - c).sqrMagnitude() < 1e-12f)
                    continue;
                if (InTriangle(q, a, b, c)) ear = false;
            }
            if (!ear) continue;
            out.push_back(ring[static_cast<size_t>(ip)]);
            out.push_back(ring[static_cast<size_t>(i)]);
            out.push_back(ring[static_cast<size_t>(in)]);
            ring.erase(ring.begin() + i);
            clipped = true;
            break;
        }
        if (!clipped) break;  // self-crossing: fan what is left
    }
    // Normally three points remain and this adds one triangle.
    for (size_t i = 1; i + 1 < ring.size(); ++i) {
        out.push_back(ring[0]);
        out.push_back(ring[i]);
        out.push_back(ring[i + 1]);
    }
    return out;
}

}  // namespace engine
