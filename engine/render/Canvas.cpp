/*
 * Paints anti-aliased shapes, text and pictures into a buffer of float colours with straight
 * alpha, then converts it to RGBA bytes. A canvas is in one of two states: painting at once with
 * px_ filled, or noting each call in steps_ with px_ empty. A noted step calls the same drawing
 * again on whichever canvas it is handed, either this one in PaintNow or a fresh one inside the
 * painter that ToTexture makes. Shapes work out a coverage per pixel and leave the mixing to
 * Blend, so the order of calls decides what lies on top.
 */
#include "engine/render/Canvas.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#include "engine/render/Font.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// Signed distance from p to a rounded box centred at 0 with half size h and corner radius r.
float RoundBoxDistance(Vector2 p, Vector2 h, float r) {
    // The absolute values fold the box into one quadrant, and q is measured from the corner
    // circle's centre. With h = (10, 10) and r = 4, p = (13, 0) gives q = (7, -6) and 7 + 0 - 4 =
    // 3 outside; the centre gives 0 - 6 - 4 = -10 inside.
    Vector2 q{std::fabs(p.x) - h.x + r, std::fabs(p.y) - h.y + r};
    Vector2 outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
    return outside.magnitude() + std::min(std::max(q.x, q.y), 0.0f) - r;
}
std::atomic<bool> g_paintLater{true};
// A count rather than a flag, so nested WhenUsed scopes work; being per thread, it affects only
// ToTexture calls on the thread that holds the scope, which must also be the one that ends it.
thread_local int t_whenUsed = 0;
}  // namespace

Canvas::WhenUsed::WhenUsed() { ++t_whenUsed; }
Canvas::WhenUsed::~WhenUsed() { --t_whenUsed; }

// Affects only canvases constructed afterwards, because each one reads the flag in its
// constructor.
void Canvas::SetPaintLater(bool on) { g_paintLater.store(on); }
bool Canvas::PaintLaterOn() { return g_paintLater.load(); }

// Inside a painter the canvas paints at once: it is the helper's (or first user's) own work.
Canvas::Canvas(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), now_(!g_paintLater.load() || Texture::PaintingNow()) {
    // A noting canvas allocates no pixels, so code that touches px_ must run only when now_ is
    // set.
    if (now_) px_.assign(static_cast<size_t>(width_) * height_, Color::clear());
}

void Canvas::Do(Step step) {
    if (now_)
        step(*this);
    else
        steps_.push_back(std::move(step));
}

// Although const, this rewrites the mutable members, so two threads must not call it, or GetPixel,
// on the same canvas together.
void Canvas::PaintNow() const {
    if (now_) return;
    // Must be set before the replay: the steps call the public methods again, which would
    // otherwise note themselves anew instead of painting.
    now_ = true;
    px_.assign(static_cast<size_t>(width_) * height_, Color::clear());
    std::vector<Step> steps = std::move(steps_);
    steps_.clear();
    for (const Step& s : steps) s(const_cast<Canvas&>(*this));
}

void Canvas::Clear(Color c) {
    // The step uses only k and its copied arguments, not this canvas, since it may run on another
    // canvas after this one is gone. The other drawing methods follow the same pattern.
    if (!now_) return Do([=](Canvas& k) { k.Clear(c); });
    // Overwrites the pixels, alpha included, instead of blending over them.
    std::fill(px_.begin(), px_.end(), c);
}

// Source-over with straight alpha; pixels off the canvas are dropped, so callers may pass any
// position.
void Canvas::Blend(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
    Color& d = px_[static_cast<size_t>(y) * width_ + x];
    float a = Mathf::Clamp01(c.a * std::min(coverage, 1.0f));
    float outA = a + d.a * (1 - a);
    // Guards the division below when both layers are all but transparent.
    if (outA <= 1e-6f) {
        d = Color::clear();
        return;
    }
    // Dividing by outA takes the alpha back out of the colour. White at 0.5 over an empty pixel
    // gives outA 0.5 and 1 * 0.5 / 0.5 = 1, so soft edges stay white rather than turning grey.
    d = {(c.r * a + d.r * d.a * (1 - a)) / outA, (c.g * a + d.g * d.a * (1 - a)) / outA,
         (c.b * a + d.b * d.a * (1 - a)) / outA, outA};
}

template <class Coverage>
void Canvas::FillShape(Rect box, Coverage coverage, Color c) {
    // One pixel of margin on each side takes in the soft edge, which can reach half a pixel beyond
    // the box; the range is then clipped to the canvas.
    int x0 = std::max(0, static_cast<int>(std::floor(box.x)) - 1);
    int y0 = std::max(0, static_cast<int>(std::floor(box.y)) - 1);
    int x1 = std::min(width_, static_cast<int>(std::ceil(box.xMax())) + 1);
    int y1 = std::min(height_, static_cast<int>(std::ceil(box.yMax())) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            // Coverage is sampled at the pixel's centre.
            Vector2 p{x + 0.5f, y + 0.5f};
            float cov = coverage(p);
            if (cov > 0) Blend(x, y, c, cov);
        }
}

void Canvas::FillRect(Rect r, Color c) {
    if (!now_) return Do([=](Canvas& k) { k.FillRect(r, c); });
    FillShape(r, [&](Vector2 p) {
        // The overlap of the pixel's unit square with the rectangle on one axis. A left edge at
        // 2.25 leaves pixel 2 with 3 - 2.25 = 0.75; no overlap comes out negative and clamps to 0.
        float cx = Mathf::Clamp01(std::min(p.x + 0.5f, r.xMax()) - std::max(p.x - 0.5f, r.x));
        float cy = Mathf::Clamp01(std::min(p.y + 0.5f, r.yMax()) - std::max(p.y - 0.5f, r.y));
        return cx * cy;
    }, c);
}

void Canvas::FillRoundedRect(Rect r, float radius, Color c) {
    if (!now_) return Do([=](Canvas& k) { k.FillRoundedRect(r, radius, c); });
    Vector2 centre = r.center(), half{r.width * 0.5f, r.height * 0.5f};
    // Corners cannot be larger than half the shorter side; a larger radius gives a pill shape.
    radius = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    // Turns distance into a ramp one pixel wide: full at 0.5 inside, half on the edge, nothing at
    // 0.5 outside.
    FillShape(r, [&](Vector2 p) { return Mathf::Clamp01(0.5f - RoundBoxDistance(p - centre, half, radius)); }, c);
}

void Canvas::FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom) {
    if (!now_) return Do([=](Canvas& k) { k.FillRoundedRectGradient(r, radius, top, bottom); });
    Vector2 centre = r.center(), half{r.width * 0.5f, r.height * 0.5f};
    radius = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    // The same margin and clipping as FillShape, which cannot be used here because it takes a
    // single colour for the whole shape.
    int x0 = std::max(0, static_cast<int>(std::floor(r.x)) - 1), x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax())) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(r.y)) - 1), y1 = std::min(height_, static_cast<int>(std::ceil(r.yMax())) + 1);
    for (int y = y0; y < y1; ++y) {
        Color c = Color::Lerp(top, bottom, r.height > 0 ? (y + 0.5f - r.y) / r.height : 0.0f);
        for (int x = x0; x < x1; ++x) {
            float cov = Mathf::Clamp01(0.5f - RoundBoxDistance(Vector2(x + 0.5f, y + 0.5f) - centre, half, radius));
            if (cov > 0) Blend(x, y, c, cov);
        }
    }
}

void Canvas::StrokeRoundedRect(Rect r, float radius, float lineWidth, Color c) {
    if (!now_) return Do([=](Canvas& k) { k.StrokeRoundedRect(r, radius, lineWidth, c); });
    Vector2 centre = r.center(), half{r.width * 0.5f, r.height * 0.5f};
    radius = Mathf::Clamp(radius, 0.0f, std::min(half.x, half.y));
    float hw = lineWidth * 0.5f;
    // The line straddles the outline, so the box grows by half the line width on each side.
    Rect box{r.x - hw, r.y - hw, r.width + lineWidth, r.height + lineWidth};
    FillShape(box, [&](Vector2 p) {
        // The absolute distance makes a band around the outline. With lineWidth 2, hw is 1:
        // coverage is full up to 0.5 from the outline and gone at 1.5.
        float d = std::fabs(RoundBoxDistance(p - centre, half, radius));
        return Mathf::Clamp01(hw + 0.5f - d);
    }, c);
}

void Canvas::FillCircle(Vector2 centre, float radius, Color c) {
    if (!now_) return Do([=](Canvas& k) { k.FillCircle(centre, radius, c); });
    Rect box{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    FillShape(box, [&](Vector2 p) { return Mathf::Clamp01(radius + 0.5f - Vector2::Distance(p, centre)); }, c);
}

void Canvas::StrokeCircle(Vector2 centre, float radius, float lineWidth, Color c) {
    if (!now_) return Do([=](Canvas& k) { k.StrokeCircle(centre, radius, lineWidth, c); });
    float hw = lineWidth * 0.5f;
    Rect box{centre.x - radius - hw, centre.y - radius - hw, (radius + hw) * 2, (radius + hw) * 2};
    // The same band as in StrokeRoundedRect, here around the circle of the given radius.
    FillShape(box, [&](Vector2 p) { return Mathf::Clamp01(hw + 0.5f - std::fabs(Vector2::Distance(p, centre) - radius)); }, c);
}

void Canvas::FillPolygon(const std::vector<Vector2>& pts, Color c) {
    if (pts.size() < 3) return;
    if (!now_) return Do([pts, c](Canvas& k) { k.FillPolygon(pts, c); });
    float minY = pts[0].y, maxY = pts[0].y;
    for (Vector2 p : pts) {
        // One bad point drops the whole polygon, before the conversions to int below, which are
        // undefined for infinities and NaN.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    int y0 = std::max(0, static_cast<int>(std::floor(minY))), y1 = std::min(height_, static_cast<int>(std::ceil(maxY)));
    // Each pixel row is sampled by four scanlines, at 0.125, 0.375, 0.625 and 0.875. Vertical
    // coverage thus comes in quarters, while horizontal coverage is exact along each line.
    constexpr int kSub = 4;
    std::vector<float> row(static_cast<size_t>(width_) + 1);
    std::vector<std::pair<float, int>> xs;
    for (int y = y0; y < y1; ++y) {
        std::fill(row.begin(), row.end(), 0.0f);
        bool any = false;
        for (int s = 0; s < kSub; ++s) {
            float sy = y + (s + 0.5f) / kSub;
            xs.clear();
            for (size_t i = 0, n = pts.size(); i < n; ++i) {
                Vector2 a = pts[i], b = pts[(i + 1) % n];
                // An end exactly on the scanline counts as above it, so a vertex shared by two
                // edges is not counted twice. Horizontal edges are skipped too, which keeps the
                // division below away from zero.
                if ((a.y <= sy) == (b.y <= sy)) continue;
                float t = (sy - a.y) / (b.y - a.y);
                // The sign records whether the edge runs down or up, for the non-zero rule.
                xs.push_back({a.x + (b.x - a.x) * t, b.y > a.y ? 1 : -1});
            }
            std::sort(xs.begin(), xs.end());
            int winding = 0;
            for (size_t i = 0; i + 1 < xs.size(); ++i) {
                winding += xs[i].second;
                // Zero means the gap to the next crossing lies outside. Where an outline overlaps
                // itself in the same direction the winding is 2, which still fills.
                if (winding == 0) continue;
                float l = Mathf::Clamp(xs[i].first, 0.0f, static_cast<float>(width_));
                float r = Mathf::Clamp(xs[i + 1].first, 0.0f, static_cast<float>(width_));
                if (r <= l) continue;
                any = true;
                int il = static_cast<int>(l), ir = static_cast<int>(r);
                if (il == ir) {
                    row[static_cast<size_t>(il)] += r - l;
                } else {
                    // Part of the first pixel, the whole of those between, part of the last: a
                    // span from 2.25 to 5.5 adds 0.75 to pixel 2, 1 to pixels 3 and 4, and 0.5 to
                    // pixel 5.
                    row[static_cast<size_t>(il)] += (il + 1) - l;
                    for (int x = il + 1; x < ir; ++x) row[static_cast<size_t>(x)] += 1.0f;
                    // A span clamped to the right border ends at width_, where no pixel is left to
                    // cover.
                    if (ir < width_) row[static_cast<size_t>(ir)] += r - ir;
                }
            }
        }
        if (!any) continue;
        // Blending waits until all four scanlines are summed, so each pixel is mixed once and a
        // translucent colour does not build up where the outline overlaps itself.
        for (int x = 0; x < width_; ++x)
            if (row[static_cast<size_t>(x)] > 0) Blend(x, y, c, row[static_cast<size_t>(x)] / kSub);
    }
}

void Canvas::FillVerticalGradient(Rect r, Color top, Color bottom) {
    if (!now_) return Do([=](Canvas& k) { k.FillVerticalGradient(r, top, bottom); });
    // No soft edges here: a pixel the rectangle only touches is painted with full coverage, so a
    // left edge at 2.25 fills all of column 2.
    int x0 = std::max(0, static_cast<int>(std::floor(r.x))), x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax())));
    int y0 = std::max(0, static_cast<int>(std::floor(r.y))), y1 = std::min(height_, static_cast<int>(std::ceil(r.yMax())));
    for (int y = y0; y < y1; ++y) {
        // The colour is taken at the row's centre: in a rectangle 10 high starting at 0, the first
        // row lies at 0.05 of the way.
        Color c = Color::Lerp(top, bottom, r.height > 0 ? (y + 0.5f - r.y) / r.height : 0.0f);
        for (int x = x0; x < x1; ++x) Blend(x, y, c, 1.0f);
    }
}

void Canvas::FillHorizontalGradient(Rect r, Color left, Color right) {
    if (!now_) return Do([=](Canvas& k) { k.FillHorizontalGradient(r, left, right); });
    int x0 = std::max(0, static_cast<int>(std::floor(r.x))), x1 = std::min(width_, static_cast<int>(std::ceil(r.xMax())));
    int y0 = std::max(0, static_cast<int>(std::floor(r.y))), y1 = std::min(height_, static_cast<int>(std::ceil(r.yMax())));
    // Columns form the outer loop because the colour is constant down each one.
    for (int x = x0; x < x1; ++x) {
        Color c = Color::Lerp(left, right, r.width > 0 ? (x + 0.5f - r.x) / r.width : 0.0f);
        for (int y = y0; y < y1; ++y) Blend(x, y, c, 1.0f);
    }
}

void Canvas::FillRadialGradient(Vector2 centre, float radius, Color inner, Color outer) {
    if (!now_) return Do([=](Canvas& k) { k.FillRadialGradient(centre, radius, inner, outer); });
    Rect box{centre.x - radius, centre.y - radius, radius * 2, radius * 2};
    int x0 = std::max(0, static_cast<int>(std::floor(box.x))), x1 = std::min(width_, static_cast<int>(std::ceil(box.xMax())));
    int y0 = std::max(0, static_cast<int>(std::floor(box.y))), y1 = std::min(height_, static_cast<int>(std::ceil(box.yMax())));
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            float d = Vector2::Distance({x + 0.5f, y + 0.5f}, centre);
            if (d > radius + 0.5f) continue;
            // The colour follows the distance from the centre while the coverage softens the rim;
            // a radius of 0 uses the outer colour.
            Blend(x, y, Color::Lerp(inner, outer, radius > 0 ? d / radius : 1.0f), Mathf::Clamp01(radius + 0.5f - d));
        }
}

Vector2 Canvas::MeasureText(const std::string& text, int pixelSize, int outlinePx, const std::string& fontPath) {
    return TextRasterizer::Measure(fontPath.empty() ? Font::kDefaultPath : fontPath, pixelSize, outlinePx,
                                   TextRasterizer::SplitLines(text), 1.0f);
}

Vector2 Canvas::DrawText(const std::string& text, int pixelSize, Vector2 topLeft, Color fill, Color outline,
                         int outlinePx, TextAlignment alignment, const std::string& fontPath) {
    if (now_) return DrawTextNow(text, pixelSize, topLeft, fill, outline, outlinePx, alignment, fontPath);
    // The block the rendered text will have, measured now with the same font.
    Do([=](Canvas& k) { k.DrawTextNow(text, pixelSize, topLeft, fill, outline, outlinePx, alignment, fontPath); });
    // The outline is clamped just as DrawTextNow does it, so a negative width does not make the
    // returned size differ from the painted one.
    return MeasureText(text, pixelSize, std::max(0, outlinePx), fontPath);
}

Vector2 Canvas::DrawTextNow(const std::string& text, int pixelSize, Vector2 topLeft, Color fill, Color outline,
                            int outlinePx, TextAlignment alignment, const std::string& fontPath) {
    TextRaster r = TextRasterizer::Render(fontPath.empty() ? Font::kDefaultPath : fontPath, pixelSize,
                                          std::max(0, outlinePx), TextRasterizer::SplitLines(text), alignment, 1.0f);
    // Text lands on whole pixels, so the rasterised glyphs are not resampled.
    int x = static_cast<int>(std::lround(topLeft.x)), y = static_cast<int>(std::lround(topLeft.y));
    // The outline goes down first so that the fill covers its inner part.
    if (r.outline) DrawNow(*r.outline, x, y, outline);
    if (r.fill) DrawNow(*r.fill, x, y, fill);
    return {static_cast<float>(r.width), static_cast<float>(r.height)};
}

void Canvas::Draw(const Texture& picture, int x, int y, Color tint) {
    if (now_) return DrawNow(picture, x, y, tint);
    // Yields a pointer only if a shared_ptr already owns the picture; the step then shares
    // ownership and the picture outlives the caller's use of it.
    std::shared_ptr<const Texture> keep = picture.weak_from_this().lock();
    if (keep) keep->KeepPixels();  // a helper reads it while this thread may draw it
    if (!keep) {
        // Not shared: keep a copy of its pixels as they are now.
        auto copy = std::make_shared<Texture>(picture.width(), picture.height());
        // Copied row by row because the two pitches may differ; a pixel takes 4 bytes.
        for (int j = 0; j < picture.height(); ++j)
            std::memcpy(copy->pixels() + j * copy->pitch(), picture.pixels() + j * picture.pitch(),
                        static_cast<size_t>(picture.width()) * 4);
        copy->MarkChanged();
        keep = copy;
    }
    // The step can call DrawNow directly because steps are replayed only on canvases that already
    // paint at once.
    Do([keep, x, y, tint](Canvas& k) { k.DrawNow(*keep, x, y, tint); });
}

void Canvas::DrawNow(const Texture& picture, int x, int y, Color tint) {
    for (int j = 0; j < picture.height(); ++j)
        for (int i = 0; i < picture.width(); ++i) {
            Color s = picture.GetPixel(i, j) * tint;
            // The alpha is passed as coverage with an opaque colour, which Blend multiplies to the
            // same result. Parts hanging over the border are dropped there, so x and y may be
            // negative.
            if (s.a > 0) Blend(x + i, y + j, {s.r, s.g, s.b, 1.0f}, s.a);
        }
}

Color Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    // Switches the canvas for good: later drawing, and ToTexture, then do their work on the
    // calling thread. A point off the canvas returns before this and leaves the notes alone.
    PaintNow();
    return px_[static_cast<size_t>(y) * width_ + x];
}

std::shared_ptr<Texture> Canvas::ToTexture(const std::string& name) const {
    if (now_) return TextureNow(name);
    // The steps are copied, not moved, so this canvas can be drawn on further or baked again
    // without changing the texture already handed out.
    auto paint = [steps = steps_, w = width_, h = height_, name] {
        Canvas c(w, h);  // paints at once: this runs as a painter
        for (const Step& s : steps) s(c);
        return c.TextureNow(name);
    };
    auto t = t_whenUsed > 0 ? Texture::PaintWhenUsed(width_, height_, std::move(paint))
                            : Texture::PaintLater(width_, height_, std::move(paint));
    // Names the returned texture right away, as the painter names only the one it makes itself.
    t->set_name(name);
    return t;
}

// Reads px_ directly, so the canvas must already be painting at once; on a noting canvas the
// buffer is empty.
std::shared_ptr<Texture> Canvas::TextureNow(const std::string& name) const {
    auto t = std::make_shared<Texture>(width_, height_);
    t->set_name(name);
    uint8_t* p = t->pixels();
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            const Color& c = px_[static_cast<size_t>(y) * width_ + x];
            // Rows are stepped by the texture's pitch, which need not equal width * 4.
            uint8_t* q = p + y * t->pitch() + x * 4;
            q[0] = c.R8();
            q[1] = c.G8();
            q[2] = c.B8();
            q[3] = c.A8();
        }
    t->MarkChanged();
    return t;
}

}  // namespace engine
