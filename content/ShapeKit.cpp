/*
 * Computes the corner points of flat shapes, with angles in degrees running counter-clockwise from
 * +x. The round shapes sample a circle or ellipse point by point, while Tube thickens a path such
 * as the one Arc returns. Move, Turn, FlipX and Ccw take a polygon by value and return the changed
 * copy, so they can be chained on any maker's result.
 */
#include "content/ShapeKit.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;
using engine::Mathf::Deg2Rad;

namespace ShapeKit {

namespace {
Vector2 Polar(Vector2 c, float r, float deg) {
    return {c.x + r * std::cos(deg * Deg2Rad), c.y + r * std::sin(deg * Deg2Rad)};
}
}  // namespace

Poly Rect(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Poly Box(Vector2 c, float w, float h) { return Rect(c.x - w * 0.5f, c.y - h * 0.5f, c.x + w * 0.5f, c.y + h * 0.5f); }

Poly RoundBox(Vector2 c, float w, float h, float radius, int steps) {
    // The radius is held to half the shorter side, so a 40 x 20 box with radius 15 gets 10 and its
    // short ends become half circles.
    float r = std::clamp(radius, 0.0f, std::min(w, h) * 0.5f);
    if (r <= 0.0f || steps < 1) return Box(c, w, h);
    float hx = w * 0.5f - r, hy = h * 0.5f - r;
    const Vector2 corners[4] = {{hx, -hy}, {hx, hy}, {-hx, hy}, {-hx, -hy}};
    Poly p;
    for (int k = 0; k < 4; ++k)
        for (int s = 0; s <= steps; ++s) {
            // Corner k sweeps the quarter turn from -90 + 90k degrees, starting at the lower
            // right. Where the straight side between two corners has no length, one arc ends where
            // the next begins, and the repeated point is dropped.
            Vector2 q = Polar(c + corners[k], r, -90.0f + 90.0f * k + 90.0f * s / steps);
            if (p.empty() || !(p.back() == q)) p.push_back(q);
        }
    if (p.size() > 1 && p.front() == p.back()) p.pop_back();
    return p;
}

Poly Oval(Vector2 c, float rx, float ry, int n) {
    Poly p;
    for (int i = 0; i < n; ++i) {
        float a = 2.0f * engine::Mathf::PI * i / n - engine::Mathf::PI * 0.5f;
        p.push_back({c.x + rx * std::cos(a), c.y + ry * std::sin(a)});
    }
    return p;
}

Poly Star(Vector2 c, float outer, float inner, int points, float rotDeg) {
    Poly p;
    // Even points lie on the outer radius and odd ones on the inner, so 5 tips give 10 points
    // spaced 36 degrees apart.
    for (int i = 0; i < points * 2; ++i) p.push_back(Polar(c, i % 2 ? inner : outer, rotDeg + 180.0f * i / points));
    return p;
}

Poly Saw(Vector2 c, float r, float tooth, int teeth) {
    Poly p;
    float step = 360.0f / teeth;
    for (int i = 0; i < teeth; ++i) {
        p.push_back(Polar(c, r, step * i));
        // The tip sits at 0.7 of the step, which makes the teeth lean: with 12 teeth a tooth rises
        // over 21 degrees and falls over 9.
        p.push_back(Polar(c, r + tooth, step * (i + 0.7f)));
    }
    return p;
}

Poly Sector(Vector2 c, float r0, float r1, float a0, float a1, int n) {
    Poly p;
    // The outer arc runs forwards and the inner one back, which closes the ring without crossing
    // itself. n must be at least 1, as it is the divisor.
    for (int i = 0; i <= n; ++i) p.push_back(Polar(c, r1, a0 + (a1 - a0) * i / n));
    if (r0 <= 0.0f) {
        p.push_back(c);
    } else {
        for (int i = n; i >= 0; --i) p.push_back(Polar(c, r0, a0 + (a1 - a0) * i / n));
    }
    return p;
}

Poly Arc(Vector2 c, float r, float a0, float a1, int n) {
    Poly p;
    for (int i = 0; i <= n; ++i) p.push_back(Polar(c, r, a0 + (a1 - a0) * i / n));
    return p;
}

Poly Mirror(const Poly& half) {
    Poly p = half;
    for (size_t i = half.size(); i-- > 0;) {
        if (half[i].x == 0.0f) continue;  // the ends on the axis are shared
        p.push_back({-half[i].x, half[i].y});
    }
    return p;
}

Poly Tube(const Poly& spine, const std::vector<float>& hw) {
    size_t n = spine.size();
    if (n < 2 || hw.empty()) return {};
    // Running length along the spine, so that two end widths blend by distance travelled and not
    // by point index.
    std::vector<float> len(n, 0.0f);
    for (size_t i = 1; i < n; ++i) len[i] = len[i - 1] + Vector2::Distance(spine[i - 1], spine[i]);
    auto width = [&](size_t i) {
        if (hw.size() == n) return hw[i];
        if (hw.size() == 1) return hw[0];
        float t = len[n - 1] > 0.0f ? len[i] / len[n - 1] : 0.0f;
        return hw.front() + (hw.back() - hw.front()) * t;
    };
    Poly left, right;
    for (size_t i = 0; i < n; ++i) {
        Vector2 dIn = (spine[i] - spine[i > 0 ? i - 1 : i]).normalized();
        Vector2 dOut = (spine[i + 1 < n ? i + 1 : i] - spine[i]).normalized();
        Vector2 nIn{-dIn.y, dIn.x}, nOut{-dOut.y, dOut.x};
        if (i == 0) nIn = nOut;
        if (i + 1 == n) nOut = nIn;
        Vector2 nAvg = (nIn + nOut).normalized();
        // At a bend the offset is lengthened to keep the strip's width: a 90 degree turn gives 1 /
        // 0.707, about 1.41. The floor of 0.35 caps this at about 2.86, so a sharp fold does not
        // shoot out a long spike.
        float miter = 1.0f / std::max(0.35f, Vector2::Dot(nAvg, nIn));
        float w = width(i) * miter;
        if (w <= 0.0f) {
            left.push_back(spine[i]);
            // An end closed to a point is stored once, on the left side only; a zero width in the
            // middle goes on both sides.
            if (i != 0 && i + 1 != n) right.push_back(spine[i]);
            continue;
        }
        left.push_back(spine[i] + nAvg * w);
        right.push_back(spine[i] - nAvg * w);
    }
    Poly p = left;
    // Left side forwards, then right side backwards: a strip along +x comes out clockwise.
    for (size_t i = right.size(); i-- > 0;) p.push_back(right[i]);
    return p;
}

Poly Move(Poly p, Vector2 by) {
    for (Vector2& q : p) q += by;
    return p;
}

Poly Turn(Poly p, float deg, Vector2 pivot) {
    float c = std::cos(deg * Deg2Rad), s = std::sin(deg * Deg2Rad);
    for (Vector2& q : p) {
        Vector2 d = q - pivot;
        q = pivot + Vector2{d.x * c - d.y * s, d.x * s + d.y * c};
    }
    return p;
}

Poly FlipX(Poly p) {
    for (Vector2& q : p) q.x = -q.x;
    std::reverse(p.begin(), p.end());
    return p;
}

Poly Ccw(Poly p) {
    // Sums twice the signed area: a unit square gives 2 counter-clockwise and -2 clockwise. A sum
    // of zero leaves the order alone.
    double a = 0.0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2& u = p[i];
        const Vector2& v = p[(i + 1) % p.size()];
        a += static_cast<double>(u.x) * v.y - static_cast<double>(v.x) * u.y;
    }
    if (a < 0.0) std::reverse(p.begin(), p.end());
    return p;
}

}  // namespace ShapeKit
