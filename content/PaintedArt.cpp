#include "content/PaintedArt.h"

#include <utility>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace content {

std::shared_ptr<engine::Texture> PaintAtSize(int width, int height, std::function<std::shared_ptr<engine::Texture>()> paint) {
    if (!engine::Canvas::PaintLaterOn() || engine::Texture::PaintingNow()) return paint();
    return engine::Texture::PaintLater(width, height, std::move(paint));
}

}  // namespace content
