/*
 * Cuts a sprite into at most nine pieces by pairing four cut positions per axis with matching
 * texture coordinates. Sizes go from texels to units first, are then shifted by the pivot, and are
 * multiplied by the sprite scale last.
 */
#include "engine/render/SlicedSprite.h"

#include <algorithm>

#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace engine {

void SlicedSprite::BuildPieces(std::vector<Piece>& out) const {
    out.clear();
    const SpriteDefinition* d = CurrentSprite();
    if (!d) return;
    float k = unitsPerTexel();
    float W = dimensions.x * k, H = dimensions.y * k;
    float L = std::max(0.0f, borderLeft) * k, R = std::max(0.0f, borderRight) * k;
    float T = std::max(0.0f, borderTop) * k, B = std::max(0.0f, borderBottom) * k;
    // Borders wider than the whole shrink together so the picture never turns inside out.
    if (L + R > std::fabs(W) && L + R > 0) {
        // At k = 1, a width of 100 with borders of 80 and 40 gives f = 100/120, so they become
        // about 66.7 and 33.3 and the middle column has next to no width.
        float f = std::fabs(W) / (L + R);
        L *= f;
        R *= f;
    }
    if (T + B > std::fabs(H) && T + B > 0) {
        float f = std::fabs(H) / (T + B);
        T *= f;
        B *= f;
    }
    float u0, v0, u1, v1;
    SpriteUv(u0, v0, u1, v1);
    float tw = static_cast<float>(d->texture->width()), th = static_cast<float>(d->texture->height());
    float xs[4] = {0, L, W - R, W};
    float ys[4] = {0, B, H - T, H};
    // Dividing by k turns a border back into texels, so a shrunk border also samples less of the
    // picture.
    float us[4] = {u0, u0 + L / k / tw, u1 - R / k / tw, u1};
    float vs[4] = {v1, v1 - B / k / th, v0 + T / k / th, v0};  // v grows downwards in the texture
    Vector3 s = scale();
    float ox = -pivot.x * W, oy = -pivot.y * H;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            float x0 = (ox + xs[col]) * s.x, x1 = (ox + xs[col + 1]) * s.x;
            float y0 = (oy + ys[row]) * s.y, y1 = (oy + ys[row + 1]) * s.y;
            // A border of 0 makes two cuts coincide, and that strip then adds no piece.
            if (x1 == x0 || y1 == y0) continue;
            Piece p;
            p.local = {x0, y0, x1 - x0, y1 - y0};
            p.u0 = us[col];
            p.u1 = us[col + 1];
            p.v1 = vs[row];
            p.v0 = vs[row + 1];
            out.push_back(p);
        }
}

}  // namespace engine
