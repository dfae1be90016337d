/*
 * Cuts one drawn piece out of a sprite by a pair of clip corners. Every setter ends in Normalise,
 * so BuildPieces applies the corners to position and texture alike without checking them.
 */
#include "engine/render/ClippedSprite.h"

#include <algorithm>

namespace engine {

void ClippedSprite::Normalise() {
    clipBottomLeft_ = {Mathf::Clamp01(clipBottomLeft_.x), Mathf::Clamp01(clipBottomLeft_.y)};
    clipTopRight_ = {Mathf::Clamp01(clipTopRight_.x), Mathf::Clamp01(clipTopRight_.y)};
    // Runs after the clamping; the bottom left wins: moved to x 0.8 with the top right at 0.5, it
    // drags that to 0.8, leaving zero width.
    clipTopRight_ = Vector2::Max(clipTopRight_, clipBottomLeft_);
}

void ClippedSprite::set_clipBottomLeft(Vector2 v) {
    clipBottomLeft_ = v;
    Normalise();
}

void ClippedSprite::set_clipTopRight(Vector2 v) {
    clipTopRight_ = v;
    Normalise();
}

Rect ClippedSprite::ClipRect() const {
    return {clipBottomLeft_.x, clipBottomLeft_.y, clipTopRight_.x - clipBottomLeft_.x, clipTopRight_.y - clipBottomLeft_.y};
}

void ClippedSprite::SetClipRect(Rect r) {
    // A NaN or infinite rectangle leaves the former clip in place.
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) return;
    clipBottomLeft_ = {r.x, r.y};
    clipTopRight_ = {r.x + r.width, r.y + r.height};
    Normalise();
}

void ClippedSprite::BuildPieces(std::vector<Piece>& out) const {
    out.clear();
    if (!CurrentSprite()) return;
    Vector2 n = NaturalSize();
    Vector3 s = scale();
    float w = n.x, h = n.y;
    float ox = -pivot.x * w, oy = -pivot.y * h;
    float u0, v0, u1, v1;
    SpriteUv(u0, v0, u1, v1);
    Vector2 a = clipBottomLeft_, b = clipTopRight_;
    Piece p;
    float x0 = (ox + a.x * w) * s.x, x1 = (ox + b.x * w) * s.x;
    float y0 = (oy + a.y * h) * s.y, y1 = (oy + b.y * h) * s.y;
    p.local = {x0, y0, x1 - x0, y1 - y0};
    p.u0 = u0 + (u1 - u0) * a.x;
    p.u1 = u0 + (u1 - u0) * b.x;
    // v runs downwards while the clip runs upwards: with v 0 to 1, a.y 0.25 gives v1 0.75.
    p.v1 = v1 - (v1 - v0) * a.y;  // bottom of the clip
    p.v0 = v1 - (v1 - v0) * b.y;  // top of the clip
    out.push_back(p);
}

}  // namespace engine
