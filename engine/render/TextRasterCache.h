#pragma once
// Text pictures shared by every text that reads the same at the same raster size: a label
// cloned many times, or a screen that shows the words the screen before it showed (the loading
// screen's logo and the title's), is rastered once. The last few pictures made stay alive a
// while after their texts are gone, for the screen that follows. Pixels are exactly those of
// TextRasterizer::Render; nobody changes a text picture once made.
#include <string>
#include <vector>

#include "engine/render/TextRasterizer.h"

namespace engine {

class TextRasterCache {
public:
    static TextRaster Get(const std::string& fontPath, int pixelSize, int outline, const std::vector<std::string>& lines,
                          TextAlignment alignment, float lineSpacing);
    static constexpr size_t kKeptAfterUse = 8;
};

}  // namespace engine
