/*
 * Draws a flat-polygon model as one batch of world triangles, sorted by distance along the view.
 * The order of the triangles decides what covers what, so it is worked out again on every Render
 * from the current transform.
 */
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <numeric>

#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/PolygonMesh.h"
#include "engine/render/RenderContext.h"

namespace engine {

Bounds MeshRenderer::bounds() const {
    Vector3 p = transform()->position();
    if (!mesh || mesh->polygons().empty()) return Bounds(p, Vector3::zero());
    Bounds local = mesh->bounds();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Vector3 mn = local.min(), mx = local.max();
    // Starts from the minimum corner and adds the other seven. The bits of i choose the axes: 5
    // takes maximum x, minimum y and maximum z.
    Bounds out(m.MultiplyPoint3x4(mn), Vector3::zero());
    for (int i = 1; i < 8; ++i)
        out.Encapsulate(m.MultiplyPoint3x4({(i & 1) ? mx.x : mn.x, (i & 2) ? mx.y : mn.y, (i & 4) ? mx.z : mn.z}));
    return out;
}

void MeshRenderer::Render(RenderContext& ctx) {
    if (!mesh) return;
    const auto& polys = mesh->polygons();
    const auto& tris = mesh->triangles();
    if (polys.empty()) return;
    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    if (const Material* m = activeMaterial()) {
        tint = tint * m->color;
        blend = m->blendMode;
    }
    // A fully transparent tint would hide every polygon, so sorting is skipped.
    if (tint.a <= 0.0f) return;
    Matrix4x4 m = transform()->localToWorldMatrix();
    // Far polygons first, each at its own z; ties keep the model's order.
    std::vector<int> order(polys.size());
    std::iota(order.begin(), order.end(), 0);
    std::vector<float> dist(polys.size());
    Vector3 centre = m.MultiplyPoint3x4(Vector3::zero());
    for (size_t i = 0; i < polys.size(); ++i) {
        // One point on the model's z axis stands for the whole polygon.
        Vector3 p = m.MultiplyPoint3x4({0, 0, polys[i].z});
        dist[i] = ctx.DistanceAlongView(p) - ctx.DistanceAlongView(centre);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return dist[a] > dist[b]; });

    auto& v = ctx.worldVertices;
    auto& idx = ctx.indices;
    v.clear();
    idx.clear();
    for (int i : order) {
        const MeshPolygon& poly = polys[static_cast<size_t>(i)];
        const std::vector<int>& t = tris[static_cast<size_t>(i)];
        if (t.empty()) continue;
        Color c = poly.color * tint;
        // Triangle indices count from the polygon's own first point. After a polygon of four
        // points, 0, 1, 2 become 4, 5, 6.
        int base = static_cast<int>(v.size());
        for (Vector2 p : poly.points) v.push_back({m.MultiplyPoint3x4({p.x, p.y, poly.z}), c, {0, 0}});
        for (int k : t) idx.push_back(base + k);
    }
    ctx.DrawWorld(v, idx, nullptr, blend);
}

}  // namespace engine
