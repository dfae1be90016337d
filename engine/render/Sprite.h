#pragma once
// The sprite toolkit's plain sprite: the whole picture at its natural size times the sprite scale.
#include "engine/render/BaseSprite.h"

namespace engine {

class Sprite : public BaseSprite {
    ENGINE_COMPONENT(Sprite)
public:
    Sprite() = default;
    Sprite(const Sprite&) = default;

protected:
    void BuildPieces(std::vector<Piece>& out) const override;
};

}  // namespace engine
