#pragma once
// A picture drawn in code at start-up: the game has no art files, so its sprites are painted
// here with anti-aliased shapes, gradients and outlined text, then baked into a Texture.
// Pixel coordinates, origin at the top left, y down (as in the finished texture).
//
// Painting is the bulk of start-up, so by default a canvas only notes what is drawn on it, and
// ToTexture hands the notes to a helper thread (Texture::PaintLater): the picture is painted
// there, or by its first user, with the very same steps, so its pixels are the same. GetPixel
// paints at once. A picture drawn onto a canvas (Draw) must not change afterwards.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/render/TextRasterizer.h"

namespace engine {

class Texture;

class Canvas {
public:
    Canvas(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    void Clear(Color c = Color::clear());
    void FillRect(Rect r, Color c);
    void FillRoundedRect(Rect r, float radius, Color c);
    // Colour from top to bottom of the rectangle.
    void FillRoundedRectGradient(Rect r, float radius, Color top, Color bottom);
    void StrokeRoundedRect(Rect r, float radius, float lineWidth, Color c);
    void FillCircle(Vector2 centre, float radius, Color c);
    void StrokeCircle(Vector2 centre, float radius, float lineWidth, Color c);
    // Any simple or self-crossing outline (non-zero rule).
    void FillPolygon(const std::vector<Vector2>& points, Color c);
    void FillVerticalGradient(Rect r, Color top, Color bottom);
    void FillHorizontalGradient(Rect r, Color left, Color right);
    void FillRadialGradient(Vector2 centre, float radius, Color inner, Color outer);
    // Text with its top left at `topLeft`; outlinePx 0 draws no outline. Returns the block size.
    Vector2 DrawText(const std::string& text, int pixelSize, Vector2 topLeft, Color fill, Color outline = Color::black(),
                     int outlinePx = 0, TextAlignment alignment = TextAlignment::Left,
                     const std::string& fontPath = std::string());
    static Vector2 MeasureText(const std::string& text, int pixelSize, int outlinePx = 0,
                               const std::string& fontPath = std::string());
    // Another picture over this one.
    void Draw(const Texture& picture, int x, int y, Color tint = Color::white());

    Color GetPixel(int x, int y) const;
    std::shared_ptr<Texture> ToTexture(const std::string& name = std::string()) const;

    // Off: every canvas paints at once, on the thread that draws (tests compare the two ways).
    static void SetPaintLater(bool on);
    static bool PaintLaterOn();
    // While one lives on a thread, the pictures its canvases make are painted by their first use
    // rather than by the helpers (Texture::PaintWhenUsed): for art most runs never show.
    class WhenUsed {
    public:
        WhenUsed();
        ~WhenUsed();
        WhenUsed(const WhenUsed&) = delete;
        WhenUsed& operator=(const WhenUsed&) = delete;
    };

private:
    using Step = std::function<void(Canvas&)>;
    // Runs the step now when this canvas paints at once, else notes it.
    void Do(Step step);
    // Paints the noted steps; from then on the canvas paints at once.
    void PaintNow() const;
    void DrawNow(const Texture& picture, int x, int y, Color tint);
    Vector2 DrawTextNow(const std::string& text, int pixelSize, Vector2 topLeft, Color fill, Color outline,
                        int outlinePx, TextAlignment alignment, const std::string& fontPath);
    std::shared_ptr<Texture> TextureNow(const std::string& name) const;
    // Blends colour c over the pixel with the given coverage (0..1).
    void Blend(int x, int y, Color c, float coverage);
    template <class Coverage>
    void FillShape(Rect box, Coverage coverage, Color c);
    int width_, height_;
    mutable std::vector<Color> px_;  // empty while the steps are only noted
    mutable std::vector<Step> steps_;
    mutable bool now_;
};

}  // namespace engine
