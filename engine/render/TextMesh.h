#pragma once
// Text drawn in the object's x-y plane. One font pixel at `fontSize` is characterSize x 0.1
// world units; the anchor says which point of the text block sits at the object's origin and
// the alignment lines the lines up inside the block. Glyphs are rasterised at the size they
// appear on screen, so text stays sharp at any zoom. An outline (in font pixels) is drawn
// behind the glyphs in its own colour.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Texture;

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

class TextMesh : public Renderer {
    ENGINE_COMPONENT(TextMesh)
public:
    static constexpr int kDefaultFontSize = 32;  // used while fontSize is 0

    TextMesh() = default;

    const std::string& text() const { return text_; }
    void set_text(std::string t);
    float characterSize() const { return characterSize_; }
    void set_characterSize(float s);
    int fontSize() const { return fontSize_; }
    void set_fontSize(int s);
    TextAnchor anchor() const { return anchor_; }
    void set_anchor(TextAnchor a) { anchor_ = a; }
    TextAlignment alignment() const { return alignment_; }
    void set_alignment(TextAlignment a);
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float s);
    const std::string& fontPath() const { return fontPath_; }
    void set_fontPath(std::string p);
    // Outline width in font pixels (0: none) and its colour; the renderer alpha applies to both.
    float outlineWidth() const { return outlineWidth_; }
    void set_outlineWidth(float w);
    Color outlineColor = Color(0.08f, 0.09f, 0.14f, 1.0f);

    // A label on the object where one font pixel is one world unit, its lines centred.
    static TextMesh* AddLabel(GameObject* go, const std::string& text, int px, Color color, float outline,
                              Color outlineColor, int order, TextAnchor anchor = TextAnchor::MiddleCenter);

    // The text block in the object's local space (before the object's scale).
    Rect LocalRect() const;
    Vector2 GetLocalSize() const { return LocalRect().width > 0 ? Vector2(LocalRect().width, LocalRect().height) : Vector2(); }
    // The drawn block in world space (the rendered bounds).
    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;

private:
    int effectiveFontSize() const { return fontSize_ > 0 ? fontSize_ : kDefaultFontSize; }
    int outlinePixels(int rasterSize) const;
    void Relayout() const;

    std::string text_;
    float characterSize_ = 1.0f;
    int fontSize_ = 0;
    TextAnchor anchor_ = TextAnchor::UpperLeft;
    TextAlignment alignment_ = TextAlignment::Left;
    float lineSpacing_ = 1.0f;
    std::string fontPath_;
    float outlineWidth_ = 0.0f;

    // Layout at the nominal size (font pixels) and glyphs at the last raster size: a copy lays
    // out and draws its own.
    struct Runtime {
        bool layoutValid = false;
        std::vector<std::string> lines;
        Vector2 nominalSize;
        TextRaster raster;
        int rasterSize = 0;
        int rasterOutline = -1;
        bool rasterValid = false;
    };
    mutable Fresh<Runtime> rt_;
};

}  // namespace engine
