#pragma once
// The sprite toolkit's clipped sprite: only the part of the picture inside the clip rectangle
// (fractions of the picture, origin bottom left) is drawn, in place.
#include "engine/render/BaseSprite.h"

namespace engine {

class ClippedSprite : public BaseSprite {
    ENGINE_COMPONENT(ClippedSprite)
public:
    ClippedSprite() = default;
    ClippedSprite(const ClippedSprite&) = default;

    Vector2 clipBottomLeft() const { return clipBottomLeft_; }
    Vector2 clipTopRight() const { return clipTopRight_; }
    void set_clipBottomLeft(Vector2 v);
    void set_clipTopRight(Vector2 v);
    // x, y: bottom-left corner; width, height: from it to the top-right corner. Kept inside the
    // picture (0..1) with the top right never left of or below the bottom left.
    Rect ClipRect() const;
    void SetClipRect(Rect r);

protected:
    void BuildPieces(std::vector<Piece>& out) const override;

private:
    void Normalise();
    Vector2 clipBottomLeft_{0, 0};
    Vector2 clipTopRight_{1, 1};
};

}  // namespace engine
