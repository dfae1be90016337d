/*
 * Draws a block of text as one or two textured quads, using two cached results in rt_. The layout
 * holds the split lines and the block's size at the nominal font size, and gives the local
 * rectangle and bounds. The raster holds the pixels at the size the current camera needs. Setters
 * clear the flags of whatever they affect, and the work is redone only when bounds or Render next
 * asks for it.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Font.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/TextRasterCache.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
constexpr int kMinRaster = 4;
constexpr int kMaxRaster = 320;
Vector2 AnchorFraction(TextAnchor a) {
    // Fraction of the block (from its left, from its bottom) placed at the origin.
    int i = static_cast<int>(a);
    // Column and row come from the enum value: 0 gives (0, 1), the block's top left at the origin,
    // 4 gives its centre (0.5, 0.5) and 8 its bottom right (1, 0).
    float fx = (i % 3) * 0.5f;
    float fy = 1.0f - (i / 3) * 0.5f;
    return {fx, fy};
}
}  // namespace

void TextMesh::set_text(std::string t) {
    if (t == text_) return;
    text_ = std::move(t);
    rt_.layoutValid = rt_.rasterValid = false;
}

void TextMesh::set_characterSize(float s) {
    // Neither cache flag is cleared, because this size only enters as a factor in LocalRect and
    // Render; Render notices by itself when the raster size changes as a result. A non-finite
    // value leaves the old size in place.
    characterSize_ = std::isfinite(s) ? s : characterSize_;
}

void TextMesh::set_fontSize(int s) {
    if (s == fontSize_) return;
    fontSize_ = std::max(0, s);
    rt_.layoutValid = rt_.rasterValid = false;
}

void TextMesh::set_alignment(TextAlignment a) {
    if (a == alignment_) return;
    alignment_ = a;
    // The measured size does not depend on alignment, so the layout stays valid and only the
    // pixels are fetched again.
    rt_.rasterValid = false;
}

void TextMesh::set_lineSpacing(float s) {
    if (!std::isfinite(s) || s == lineSpacing_) return;
    lineSpacing_ = s;
    rt_.layoutValid = rt_.rasterValid = false;
}

void TextMesh::set_fontPath(std::string p) {
    fontPath_ = std::move(p);
    rt_.layoutValid = rt_.rasterValid = false;
}

void TextMesh::set_outlineWidth(float w) {
    w = std::isfinite(w) ? std::max(0.0f, w) : 0.0f;
    if (w == outlineWidth_) return;
    outlineWidth_ = w;
    rt_.layoutValid = rt_.rasterValid = false;
}

int TextMesh::outlinePixels(int rasterSize) const {
    if (outlineWidth_ <= 0) return 0;
    // Scales the outline along with the glyphs: a width of 2 at font size 20, rastered at 50,
    // gives 5 pixels. A positive width never rounds down to nothing.
    return std::max(1, static_cast<int>(std::lround(outlineWidth_ * rasterSize / static_cast<float>(effectiveFontSize()))));
}

void TextMesh::Relayout() const {
    // Render passes rt_.lines to the raster cache, so this must run before the raster is fetched.
    if (rt_.layoutValid) return;
    rt_.lines = TextRasterizer::SplitLines(text_);
    const std::string& path = fontPath_.empty() ? std::string(Font::kDefaultPath) : fontPath_;
    int outline = outlineWidth_ > 0 ? std::max(1, static_cast<int>(std::lround(outlineWidth_))) : 0;
    rt_.nominalSize = text_.empty() ? Vector2() : TextRasterizer::Measure(path, effectiveFontSize(), outline, rt_.lines, lineSpacing_);
    rt_.layoutValid = true;
}

Rect TextMesh::LocalRect() const {
    Relayout();
    // A character size of 10 makes the factor 1, so one nominal font pixel is one local unit; a
    // 200 by 50 block anchored at its centre then becomes {-100, -25, 200, 50}.
    float k = characterSize_ * 0.1f;
    float w = rt_.nominalSize.x * k, h = rt_.nominalSize.y * k;
    Vector2 f = AnchorFraction(anchor_);
    return {-f.x * w, -f.y * h, w, h};
}

Bounds TextMesh::bounds() const {
    Rect r = LocalRect();
    Matrix4x4 m = transform()->localToWorldMatrix();
    Bounds b(m.MultiplyPoint3x4({r.x, r.y, 0}), Vector3::zero());
    // All four corners are needed, since under rotation any of them can be the outermost.
    b.Encapsulate(m.MultiplyPoint3x4({r.xMax(), r.y, 0}));
    b.Encapsulate(m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}));
    b.Encapsulate(m.MultiplyPoint3x4({r.x, r.yMax(), 0}));
    return b;
}

void TextMesh::Render(RenderContext& ctx) {
    if (text_.empty() || characterSize_ == 0) return;
    Relayout();
    if (rt_.nominalSize.x <= 0) return;
    Transform* t = transform();
    Matrix4x4 m = t->localToWorldMatrix();
    {
        // A camera that cannot show the text must not re-raster it at its own size: a text seen
        // by the interface camera and lying far off the fight camera's view would be rastered
        // twice a frame, at two sizes, for nothing.
        Rect r = LocalRect();
        const Vector3 corners[4] = {m.MultiplyPoint3x4({r.x, r.y, 0}), m.MultiplyPoint3x4({r.xMax(), r.y, 0}),
                                    m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0}),
                                    m.MultiplyPoint3x4({r.x, r.yMax(), 0})};
        if (ctx.QuadOffScreen(corners)) return;
    }
    // The glyph size on screen decides the raster size.
    Vector3 s = t->lossyScale();
    // Averaging the two axes gives a single raster size for an unevenly scaled text; the quad
    // itself still follows the full matrix.
    float objScale = (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    float fontPixelInWorld = std::fabs(characterSize_) * 0.1f * objScale;
    float distance = ctx.DistanceAlongView(t->position());
    float screenPerFontPixel = fontPixelInWorld * ctx.PixelsPerUnit(distance);
    // With font size 20, character size 10, object scale 1 and 1.5 pixels per unit, the raster
    // size is 30. The clamp limits how small or large a raster gets as the camera moves.
    int raster = Mathf::Clamp(static_cast<int>(std::lround(effectiveFontSize() * screenPerFontPixel)), kMinRaster, kMaxRaster);
    int outline = outlinePixels(raster);
    // Cameras that need different sizes replace each other's entry here, since rt_ holds one
    // raster at a time.
    if (!rt_.rasterValid || raster != rt_.rasterSize || outline != rt_.rasterOutline) {
        const std::string& path = fontPath_.empty() ? std::string(Font::kDefaultPath) : fontPath_;
        rt_.raster = TextRasterCache::Get(path, raster, outline, rt_.lines, alignment_, lineSpacing_);
        rt_.rasterSize = raster;
        rt_.rasterOutline = outline;
        rt_.rasterValid = true;
    }
    if (!rt_.raster.fill || rt_.raster.width <= 0) return;

    // The raster covers the block at its own pixel size, anchored like the nominal block.
    float k = characterSize_ * 0.1f * effectiveFontSize() / static_cast<float>(raster);
    float w = rt_.raster.width * k, h = rt_.raster.height * k;
    Vector2 f = AnchorFraction(anchor_);
    float x0 = -f.x * w, y0 = -f.y * h;

    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    if (const Material* mat = activeMaterial()) {
        tint = tint * mat->color;
        blend = mat->blendMode;
    }
    auto quad = [&](Texture* tex, Color c) {
        if (!tex || c.a <= 0.0f) return;
        // Corner order as in BaseSprite::Render.
        RenderVertex v[4] = {{m.MultiplyPoint3x4({x0, y0 + h, 0}), c, {0, 0}},
                             {m.MultiplyPoint3x4({x0 + w, y0 + h, 0}), c, {1, 0}},
                             {m.MultiplyPoint3x4({x0 + w, y0, 0}), c, {1, 1}},
                             {m.MultiplyPoint3x4({x0, y0, 0}), c, {0, 1}}};
        int idx[6] = {0, 1, 2, 0, 2, 3};
        ctx.DrawWorld(v, 4, idx, 6, tex, blend, true);
    };
    // The outline is drawn first so that the fill lands on top. It takes only the alpha of the
    // tint, so both fade together while the outline keeps its own colour.
    quad(rt_.raster.outline.get(), Color(outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * tint.a));
    quad(rt_.raster.fill.get(), tint);
}

}  // namespace engine

namespace engine {

TextMesh* TextMesh::AddLabel(GameObject* go, const std::string& text, int px, Color color, float outline,
                             Color outlineColor, int order, TextAnchor anchor) {
    auto* t = go->AddComponent<TextMesh>();
    t->set_text(text);
    t->set_fontSize(px);
    // At this character size px is the font size in local units, as the 0.1 factor cancels out.
    t->set_characterSize(10.0f);
    t->set_anchor(anchor);
    t->set_alignment(TextAlignment::Center);
    t->set_color(color);
    t->set_outlineWidth(outline);
    t->outlineColor = outlineColor;
    t->sortingOrder = order;
    return t;
}

}  // namespace engine
