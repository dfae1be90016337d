/*
 * Paints simple shapes on a temporary Canvas and hands each back as a texture. The painters keep
 * no state and rely on paint order, with later shapes covering parts of earlier ones. Register is
 * the separate last step that makes a finished texture findable by name and, if wanted, gives it a
 * sprite id.
 */
#include "engine/render/SpriteArt.h"

#include "engine/Resources.h"
#include "engine/render/Canvas.h"
#include "engine/render/SpriteCollection.h"
#include "engine/render/Texture.h"

namespace engine {

Color SpriteArt::Darker(Color c, float amount) {
    // The amount is clamped, so 0.35 multiplies each colour channel by 0.65 and anything above 1
    // gives black; alpha is kept.
    float k = 1.0f - Mathf::Clamp01(amount);
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Color SpriteArt::Lighter(Color c, float amount) {
    float k = Mathf::Clamp01(amount);
    // Moves each channel part of the way to 1: 0.2 with an amount of 0.25 becomes 0.2 + 0.8 * 0.25
    // = 0.4.
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}

std::shared_ptr<Texture> SpriteArt::RoundedButton(int width, int height, float radius, Color face, float edge,
                                                  Color edgeColor) {
    Canvas c(width, height);
    Color shadow = edgeColor.a > 0 ? edgeColor : Darker(face, 0.35f);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    c.FillRoundedRect({0, 0, w, h}, radius, shadow);
    // The face is shorter than the shadow shape below it, which leaves the band visible: a height
    // of 60 with an edge of 6 gives a face 54 high.
    c.FillRoundedRect({0, 0, w, h - edge}, radius, face);
    // A faint highlight along the top keeps the face from looking flat-cut.
    c.FillRoundedRect({radius * 0.5f, 3, w - radius, std::max(2.0f, (h - edge) * 0.18f)}, radius * 0.4f,
                      Lighter(face, 0.25f).WithAlpha(0.35f * face.a));
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::Panel(int width, int height, float radius, Color fill, Color border,
                                          float borderWidth) {
    Canvas c(width, height);
    float w = static_cast<float>(width), h = static_cast<float>(height);
    c.FillRoundedRect({0, 0, w, h}, radius, fill);
    if (borderWidth > 0 && border.a > 0) {
        float hw = borderWidth * 0.5f;
        // The rectangle is inset by half the line width so that a line centred on it stays inside
        // the picture; a 4 pixel border on a width of 100 starts at 2 and spans 96.
        c.StrokeRoundedRect({hw, hw, w - borderWidth, h - borderWidth}, std::max(0.0f, radius - hw), borderWidth, border);
    }
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::Circle(int diameter, Color fill, Color outline, float outlineWidth) {
    Canvas c(diameter, diameter);
    float r = diameter * 0.5f;
    c.FillCircle({r, r}, r - 0.5f, outlineWidth > 0 ? outline : fill);
    // The smaller fill disc leaves a ring of the outline colour: a diameter of 64 with an outline
    // of 3 gives radii of 31.5 and 28.5.
    if (outlineWidth > 0) c.FillCircle({r, r}, r - 0.5f - outlineWidth, fill);
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::VerticalGradient(int width, int height, Color top, Color bottom) {
    Canvas c(width, height);
    c.FillVerticalGradient({0, 0, static_cast<float>(width), static_cast<float>(height)}, top, bottom);
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::Glow(int diameter, Color color) {
    Canvas c(diameter, diameter);
    float r = diameter * 0.5f;
    // The rim keeps the same colour with zero alpha, so only the opacity changes towards the edge.
    c.FillRadialGradient({r, r}, r, color, color.WithAlpha(0));
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::OutlinedText(const std::string& text, int pixelSize, Color fill, Color outline,
                                                 int outlineWidth) {
    Vector2 size = Canvas::MeasureText(text, pixelSize, outlineWidth);
    // Empty or tiny text still gets a canvas of at least 1 by 1.
    Canvas c(std::max(1, static_cast<int>(size.x)), std::max(1, static_cast<int>(size.y)));
    c.DrawText(text, pixelSize, {0, 0}, fill, outline, outlineWidth);
    return c.ToTexture();
}

std::shared_ptr<Texture> SpriteArt::Polygon(int width, int height, const std::vector<Vector2>& points, Color fill) {
    Canvas c(width, height);
    c.FillPolygon(points, fill);
    return c.ToTexture();
}

int SpriteArt::Register(const std::string& name, std::shared_ptr<Texture> texture, SpriteCollection* collection) {
    if (!texture) return -1;
    texture->set_name(name);
    Resources::Add<Texture>(name, texture);
    // A result of -1 can also mean that no collection was given; the texture is registered with
    // Resources all the same.
    return collection ? collection->Add(name, texture) : -1;
}

}  // namespace engine
