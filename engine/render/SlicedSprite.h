#pragma once
// The sprite toolkit's sliced (nine-slice) sprite: drawn at `dimensions` (texels before the
// sprite scale) with its four border strips kept at their texel size, the middle stretched.
#include "engine/render/BaseSprite.h"

namespace engine {

class SlicedSprite : public BaseSprite {
    ENGINE_COMPONENT(SlicedSprite)
public:
    SlicedSprite() = default;
    SlicedSprite(const SlicedSprite&) = default;

    Vector2 dimensions{100, 100};
    // Border widths in texels of the picture.
    float borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    void SetBorders(float left, float right, float top, float bottom) {
        borderLeft = left;
        borderRight = right;
        borderTop = top;
        borderBottom = bottom;
    }

protected:
    void BuildPieces(std::vector<Piece>& out) const override;
};

}  // namespace engine
