#pragma once
// Lays out and draws lines of text with SDL_ttf as white glyphs (colours come from the vertex
// colour when drawn), plus the outline ring as a second picture of the same size.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class Texture;

enum class TextAlignment { Left, Center, Right };

struct TextRaster {
    std::shared_ptr<Texture> fill;
    std::shared_ptr<Texture> outline;  // null without an outline
    int width = 0, height = 0;         // pixels, outline padding included
};

class TextRasterizer {
public:
    static std::vector<std::string> SplitLines(const std::string& text);
    // Pixel size of the block: the widest line, and the line pitch times the lines, each side
    // padded by the outline. Zero when the font is missing.
    static Vector2 Measure(const std::string& fontPath, int pixelSize, int outline,
                           const std::vector<std::string>& lines, float lineSpacing);
    static TextRaster Render(const std::string& fontPath, int pixelSize, int outline,
                             const std::vector<std::string>& lines, TextAlignment alignment, float lineSpacing);
};

}  // namespace engine
