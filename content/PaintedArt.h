#pragma once
// Art of a known size painted whole on the helper threads, text measuring included: a canvas
// notes its steps for the helpers, but the words it centres are measured where it is drawn, and
// measuring a word at a new size loads and hints its glyphs (a good part of the scene build).
#include <functional>
#include <memory>

namespace engine {
class Texture;
}

namespace content {

// `paint` (which must touch nothing shared, as a painter) makes a width x height picture; run at
// once when canvases paint at once, or when already painting.
std::shared_ptr<engine::Texture> PaintAtSize(int width, int height, std::function<std::shared_ptr<engine::Texture>()> paint);

}  // namespace content
