#include "engine/render/StripBuilder.h"

#include "engine/render/RenderContext.h"

namespace engine {

namespace {
struct Proj {
    Vector2 p;
    float half;  // half width in pixels
    Color color;
    float u;
};
Vector2 Perp(Vector2 d) { return {-d.y, d.x}; }
constexpr float kSamePixel = 0.01f;
}  // namespace

void StripBuilder::Build(const RenderContext& ctx, const std::vector<StripPoint>& points, int capVertices, bool loop,
                         std::vector<ScreenVertex>& V, std::vector<int>& I) {
    std::vector<Proj> pts;
    pts.reserve(points.size() + 1);
    bool anyWidth = false;
    for (const StripPoint& sp : points) {
        Vector3 s;
        if (!ctx.WorldToScreen(sp.position, s)) continue;
        float half = 0.5f * std::max(0.0f, sp.width) * ctx.PixelsPerUnit(s.z);
        if (half > 0) anyWidth = true;
        pts.push_back({{s.x, s.y}, half, ctx.ApplyFog(sp.color, s.z), sp.u});
    }
    if (pts.size() < 2 || !anyWidth) return;
    if (loop) pts.push_back(pts.front());
    const int n = static_cast<int>(pts.size());

    // Direction into and out of each point, skipping neighbours on the same pixel (gradient
    // steps put two points at one place).
    auto prevDistinct = [&](int i) {
        for (int k = i - 1; k >= 0; --k)
            if ((pts[i].p - pts[k].p).sqrMagnitude() > kSamePixel * kSamePixel) return k;
        return -1;
    };
    auto nextDistinct = [&](int i) {
        for (int k = i + 1; k < n; ++k)
            if ((pts[k].p - pts[i].p).sqrMagnitude() > kSamePixel * kSamePixel) return k;
        return -1;
    };
    std::vector<Vector2> offset(static_cast<size_t>(n));
    std::vector<Vector2> tangent(static_cast<size_t>(n));
    bool any = false;
    for (int i = 0; i < n; ++i) {
        int a = prevDistinct(i), b = nextDistinct(i);
        if (loop && a < 0 && n > 2) a = prevDistinct(n - 1) >= 0 ? n - 2 : -1;
        if (loop && b < 0 && n > 2) b = 1;
        Vector2 din = a >= 0 ? (pts[i].p - pts[a].p).normalized() : Vector2{};
        Vector2 dout = b >= 0 ? (pts[b].p - pts[i].p).normalized() : Vector2{};
        Vector2 t;
        float scale = 1.0f;
        if (a >= 0 && b >= 0) {
            t = (din + dout).normalized();
            if (t.sqrMagnitude() < 0.5f) t = din;  // doubles back on itself
            float c = Vector2::Dot(Perp(t), Perp(din));
            scale = 1.0f / std::max(c, 0.5f);  // mitre, limited to twice the width
        } else {
            t = a >= 0 ? din : dout;
        }
        if (t.sqrMagnitude() > 0.5f) any = true;
        tangent[static_cast<size_t>(i)] = t;
        offset[static_cast<size_t>(i)] = Perp(t) * (pts[i].half * scale);
    }
    if (!any) return;

    int base = static_cast<int>(V.size());
    for (int i = 0; i < n; ++i) {
        const Proj& q = pts[i];
        Vector2 o = offset[static_cast<size_t>(i)];
        V.push_back({q.p + o, q.color, {q.u, 0}});
        V.push_back({q.p - o, q.color, {q.u, 1}});
    }
    // One strip over shared vertices, but the two halves of a segment are not listed one after
    // the other: SDL's software renderer turns such a pair into a rectangle with truncated
    // edges, which leaves one pixel gaps between the segments of a straight, axis-aligned line.
    // All first halves, then all second halves: no two neighbouring triangles form a quad.
    for (int i = 0; i + 1 < n; ++i) {
        int a = base + 2 * i;
        I.insert(I.end(), {a, a + 1, a + 3});
    }
    for (int i = 0; i + 1 < n; ++i) {
        int a = base + 2 * i;
        I.insert(I.end(), {a, a + 3, a + 2});
    }

    if (capVertices > 0 && !loop) {
        int steps = std::max(2, capVertices + 1);
        for (int end = 0; end < 2; ++end) {
            int i = end == 0 ? 0 : n - 1;
            const Proj& q = pts[i];
            if (q.half <= 0) continue;
            Vector2 t = tangent[static_cast<size_t>(i)];
            if (end == 0) t = -t;
            Vector2 side = Perp(t);
            // The rim starts and ends on the ribbon's own end vertices and is fanned from its
            // first vertex, so the seam is one shared edge (no T-junction) and no pixel drops out.
            int first = base + 2 * i + (end == 0 ? 1 : 0);
            int last = base + 2 * i + (end == 0 ? 0 : 1);
            std::vector<int> rim{first};
            for (int k = 1; k < steps; ++k) {
                float ang = Mathf::PI * static_cast<float>(k) / static_cast<float>(steps);
                Vector2 d = side * std::cos(ang) + t * std::sin(ang);
                rim.push_back(static_cast<int>(V.size()));
                V.push_back({q.p + d * q.half, q.color, {q.u, 0.5f - 0.5f * std::cos(ang)}});
            }
            rim.push_back(last);
            for (size_t k = 1; k + 1 < rim.size(); ++k) I.insert(I.end(), {first, rim[k], rim[k + 1]});
        }
    }
}

}  // namespace engine
