/*
 * Builds one quad for the whole picture, shifted by the pivot so that a pivot of 0.5 centres it.
 */
#include "engine/render/Sprite.h"

namespace engine {

void Sprite::BuildPieces(std::vector<Piece>& out) const {
    out.clear();
    if (!CurrentSprite()) return;
    Vector2 n = NaturalSize();
    float w = n.x * scale().x, h = n.y * scale().y;
    Piece p;
    p.local = {-pivot.x * w, -pivot.y * h, w, h};
    SpriteUv(p.u0, p.v0, p.u1, p.v1);
    out.push_back(p);
}

}  // namespace engine
