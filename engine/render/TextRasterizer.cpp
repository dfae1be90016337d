/*
 * Turns lines of text into white pictures through SDL_ttf, one for the glyphs and, if asked, one
 * for the outline. Measuring and drawing share the same width and pitch helpers, so a measured
 * block matches the drawn one in size. Both hold the font lock for their whole run, because the
 * font pointers they use belong to a shared cache.
 */
#include "engine/render/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// An empty line, or one the font library cannot measure, counts as zero wide.
int LineWidth(TTF_Font* f, const std::string& line) {
    if (line.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, line.c_str(), &w, &h) != 0) return 0;
    return w;
}
// Rounded to whole pixels and never below 1: a line skip of 40 at spacing 1.5 gives 60, while zero
// or negative spacing gives 1.
int LinePitch(TTF_Font* f, float lineSpacing) {
    return std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(f) * std::max(0.0f, lineSpacing))));
}
}  // namespace

// There is one more line than there are newlines, so empty text gives one empty line and
// "a\r\n\nb" gives "a", "" and "b". Carriage returns are dropped wherever they stand.
std::vector<std::string> TextRasterizer::SplitLines(const std::string& text) {
    std::vector<std::string> out(1);
    for (char ch : text) {
        if (ch == '\n')
            out.emplace_back();
        else if (ch != '\r')
            out.back().push_back(ch);
    }
    return out;
}

Vector2 TextRasterizer::Measure(const std::string& path, int px, int outline, const std::vector<std::string>& lines,
                                float lineSpacing) {
    auto lock = Font::Lock();
    TTF_Font* f = Font::Get(path, px);
    if (!f || lines.empty()) return {};
    int w = 0;
    for (const auto& l : lines) w = std::max(w, LineWidth(f, l));
    // The last line takes the full font height instead of a pitch: three lines at pitch 40 and
    // height 38 make 2 * 40 + 38 = 118, before the outline is added.
    int h = LinePitch(f, lineSpacing) * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f);
    return {static_cast<float>(w + 2 * outline), static_cast<float>(h + 2 * outline)};
}

TextRaster TextRasterizer::Render(const std::string& path, int px, int outline, const std::vector<std::string>& lines,
                                  TextAlignment alignment, float lineSpacing) {
    TextRaster out;
    auto lock = Font::Lock();
    TTF_Font* f = Font::Get(path, px);
    if (!f || lines.empty()) return out;
    std::vector<int> widths;
    int maxW = 0;
    for (const auto& l : lines) {
        widths.push_back(LineWidth(f, l));
        maxW = std::max(maxW, widths.back());
    }
    int pitch = LinePitch(f, lineSpacing);
    out.width = maxW + 2 * outline;
    out.height = pitch * static_cast<int>(lines.size() - 1) + TTF_FontHeight(f) + 2 * outline;
    // Blank text still reports its size but has no pictures, so callers must check the fill.
    if (maxW <= 0) return out;
    auto xOf = [&](size_t i) {
        // With a widest line of 100 and a line of 61, the slack is 39: centred text starts at 19,
        // right-aligned text at 39.
        int slack = maxW - widths[i];
        return alignment == TextAlignment::Left ? 0 : (alignment == TextAlignment::Center ? slack / 2 : slack);
    };
    const SDL_Color white{255, 255, 255, 255};
    // Fill first, then the outline with its own font object (fonts are fetched one at a time
    // because the cache may close fonts when it fills up).
    for (int pass = 0; pass < (outline > 0 ? 2 : 1); ++pass) {
        TTF_Font* font = pass == 0 ? f : Font::Get(path, px, outline);
        // If the outline font cannot be had, the fill made in the first pass is still returned,
        // with a null outline.
        if (!font) break;
        auto tex = std::make_shared<Texture>(out.width, out.height);
        SDL_Surface* dst = tex->surface();
        SDL_SetSurfaceBlendMode(dst, SDL_BLENDMODE_BLEND);
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, lines[i].c_str(), white);
            if (!s) continue;
            SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            // Glyphs from an outlined font already include the ring's margin, so only the fill is
            // shifted inwards to sit in the middle of it.
            int pad = pass == 0 ? outline : 0;
            SDL_Rect at{xOf(i) + pad, static_cast<int>(i) * pitch + pad, s->w, s->h};
            SDL_BlitSurface(s, nullptr, dst, &at);
            SDL_FreeSurface(s);
        }
        // Blending onto a transparent picture darkens the soft edges; the glyphs are all white,
        // so white is put back and only the coverage kept.
        uint8_t* p = tex->pixels();
        const int rowBytes = tex->pitch();
        for (int y = 0; y < out.height; ++y) {
            uint8_t* q = p + y * rowBytes;
            for (int x = 0; x < out.width; ++x, q += 4) q[0] = q[1] = q[2] = 255;
        }
        tex->MarkChanged();
        (pass == 0 ? out.fill : out.outline) = tex;
        if (pass == 0) f = nullptr;  // may be closed by the next lookup
    }
    return out;
}

}  // namespace engine
