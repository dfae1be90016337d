/*
 * Turns the pieces' polygons into one sorted batch of world triangles. Each point goes through its
 * bone's frame into the puppet's plane, gets the bone's z plus the polygon's dz, and then passes
 * through the side-on matrix. Drawing order comes from sorting, so the triangles are emitted back
 * to front. Both bounds and Render use the same matrix, which also remembers the last usable
 * facing.
 */
#include "engine/animation/PuppetRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/PuppetPiece.h"
#include "engine/animation/PuppetRig.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"

namespace engine {

void PuppetRenderer::Awake() {
    if (!rig) rig = GetComponent<PuppetRig>();
}

std::vector<PuppetPiece*> PuppetRenderer::Pieces() const { return gameObject()->GetComponentsInChildren<PuppetPiece>(false); }

Matrix4x4 PuppetRenderer::SideOnMatrix() const {
    const Matrix4x4 w = transform()->localToWorldMatrix();
    const Vector3 x = w.MultiplyVector({1, 0, 0});
    const Vector3 y = w.MultiplyVector({0, 1, 0});
    const float length = x.magnitude();
    Vector2 across{x.x, x.y};
    const float flat = across.magnitude();
    // Below a fifth of the full length, about 78 degrees of turn, the old direction stays. Turned
    // 60 degrees, flat is half the length and the direction updates; at 85 degrees it is about
    // 0.09 and does not. Normalising here lets px take the full length, so a turned puppet is not
    // narrowed.
    if (flat > 0.2f * length && flat > 1e-6f) lastAcross_ = across * (1.0f / flat);
    const Vector3 px{lastAcross_.x * length, lastAcross_.y * length, 0.0f};
    // Depth follows the facing, so the near limbs swap with the far ones when it turns round.
    Vector3 pz = Vector3::Cross(px, y);
    // Facing right, px (1, 0, 0) and y (0, 1, 0) give depth (0, 0, 1); facing left, px (-1, 0, 0)
    // gives (0, 0, -1). Rescaling to the length of x keeps the height of y out of the depth.
    const float pzLength = pz.magnitude();
    if (pzLength > 1e-9f) pz = pz * (length / pzLength);
    Matrix4x4 m = Matrix4x4::Identity();
    const Vector3 o = w.MultiplyPoint3x4(Vector3::zero());
    const Vector3 columns[4] = {px, y, pz, o};
    // The matrix is indexed column first; the bottom row keeps its identity values.
    for (int c = 0; c < 4; ++c) {
        m.m[c][0] = columns[c].x;
        m.m[c][1] = columns[c].y;
        m.m[c][2] = columns[c].z;
    }
    return m;
}

Bounds PuppetRenderer::bounds() const {
    const Matrix4x4 m = SideOnMatrix();
    const PuppetRig* r = rig.get();
    bool any = false;
    Bounds out(m.MultiplyPoint3x4(Vector3::zero()), Vector3::zero());
    if (!r || !r->skeleton) return out;
    const auto& frames = r->frames();
    const auto& bones = r->skeleton->bones;
    for (const PuppetPiece* piece : Pieces())
        for (const PuppetPolygon& poly : piece->polygons) {
            // The rig has no frames until a pose has been solved, so until then this skips every
            // polygon.
            if (poly.bone < 0 || static_cast<size_t>(poly.bone) >= frames.size()) continue;
            const BoneFrame& f = frames[static_cast<size_t>(poly.bone)];
            const float z = bones[static_cast<size_t>(poly.bone)].z + poly.dz;
            for (Vector2 p : poly.points) {
                const Vector2 q = f.Apply(p);
                const Vector3 w = m.MultiplyPoint3x4({q.x, q.y, z});
                // The box starts at the first point rather than at the origin, which would
                // otherwise be included. With no points at all, the result stays a zero-size box
                // at the puppet's origin.
                if (!any) out = Bounds(w, Vector3::zero());
                else out.Encapsulate(w);
                any = true;
            }
        }
    return out;
}

void PuppetRenderer::Render(RenderContext& ctx) {
    const PuppetRig* r = rig.get();
    if (!r || !r->skeleton) return;
    const auto& frames = r->frames();
    const auto& bones = r->skeleton->bones;
    const Matrix4x4 m = SideOnMatrix();
    // Depth along the view grows linearly with the puppet's z: only its sign matters, telling
    // whether the camera sees the puppet's front or its back.
    const float centre = ctx.DistanceAlongView(m.MultiplyPoint3x4(Vector3::zero()));
    const long side = ctx.DistanceAlongView(m.MultiplyPoint3x4({0, 0, 1})) >= centre ? 1 : -1;

    items_.clear();
    int seq = 0;
    const std::vector<PuppetPiece*> pieces = Pieces();
    for (const PuppetPiece* piece : pieces)
        for (size_t i = 0; i < piece->polygons.size(); ++i) {
            const PuppetPolygon& poly = piece->polygons[i];
            if (poly.bone < 0 || static_cast<size_t>(poly.bone) >= frames.size()) continue;
            const float z = bones[static_cast<size_t>(poly.bone)].z + poly.dz;
            // Rounded so that polygons in one limb plane compare equal and fall back on their layers.
            items_.push_back({side * std::lround(z * 10000.0f), poly.layer, seq++, piece, static_cast<int>(i)});
        }
    // With side 1, limbs at z 0.1 and -0.1 get distances 1000 and -1000, so the second is drawn
    // last and lies on top; side -1 reverses them. The unique seq breaks the remaining ties, since
    // std::sort does not keep equal items in order.
    std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
        if (a.distance != b.distance) return a.distance > b.distance;
        if (a.layer != b.layer) return a.layer < b.layer;
        return a.seq < b.seq;
    });

    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    if (const Material* mat = activeMaterial()) {
        tint = tint * mat->color;
        blend = mat->blendMode;
    }
    if (tint.a <= 0.0f) return;
    auto& v = ctx.worldVertices;
    auto& idx = ctx.indices;
    v.clear();
    idx.clear();
    for (const Item& it : items_) {
        const PuppetPolygon& poly = it.piece->polygons[static_cast<size_t>(it.polygon)];
        const std::vector<int>& tris = it.piece->triangles()[static_cast<size_t>(it.polygon)];
        if (tris.empty()) continue;
        Color c = poly.color;
        // A slot that is out of range or holds no material falls back on the polygon's own colour.
        if (poly.slot >= 0 && static_cast<size_t>(poly.slot) < materials.size() && materials[static_cast<size_t>(poly.slot)])
            c = materials[static_cast<size_t>(poly.slot)]->color;
        c = c * tint;
        if (c.a <= 0.0f) continue;
        const BoneFrame& f = frames[static_cast<size_t>(poly.bone)];
        const float z = bones[static_cast<size_t>(poly.bone)].z + poly.dz;
        // Triangle indices count from 0 within each polygon, so they are shifted by the vertices
        // already there: after a four-point polygon, 0, 1, 2 becomes 4, 5, 6.
        const int base = static_cast<int>(v.size());
        for (Vector2 p : poly.points) {
            const Vector2 q = f.Apply(p);
            v.push_back({m.MultiplyPoint3x4({q.x, q.y, z}), c, {0, 0}});
        }
        for (int k : tris) idx.push_back(base + k);
    }
    if (!idx.empty()) ctx.DrawWorld(v, idx, nullptr, blend);
}

}  // namespace engine
