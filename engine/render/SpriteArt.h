#pragma once
// Ready-made pictures for the game's flat look, painted with Canvas: rounded buttons with a
// darker bottom edge, panels, discs, gradients, outlined text and filled outlines. Content code
// builds its sprite collections from these at start-up.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {

class SpriteCollection;
class Texture;

class SpriteArt {
public:
    // A rounded rectangle whose bottom `edge` pixels show a darker band, the button's shadow
    // edge (edgeColor: the face darkened when left clear). Slice borders: radius + edge.
    static std::shared_ptr<Texture> RoundedButton(int width, int height, float radius, Color face, float edge,
                                                  Color edgeColor = Color::clear());
    // A rounded panel with an optional border line.
    static std::shared_ptr<Texture> Panel(int width, int height, float radius, Color fill, Color border = Color::clear(),
                                          float borderWidth = 0);
    static std::shared_ptr<Texture> Circle(int diameter, Color fill, Color outline = Color::clear(), float outlineWidth = 0);
    static std::shared_ptr<Texture> VerticalGradient(int width, int height, Color top, Color bottom);
    // A soft round glow, opaque in the middle, for particles and highlights.
    static std::shared_ptr<Texture> Glow(int diameter, Color color);
    // The text baked into a picture just big enough for it.
    static std::shared_ptr<Texture> OutlinedText(const std::string& text, int pixelSize, Color fill, Color outline,
                                                 int outlineWidth);
    // A filled outline (points in pixels, y down) on a picture of the given size.
    static std::shared_ptr<Texture> Polygon(int width, int height, const std::vector<Vector2>& points, Color fill);

    static Color Darker(Color c, float amount = 0.3f);
    static Color Lighter(Color c, float amount = 0.3f);

    // Registers the picture under `name` with Resources (as a Texture) and adds it to the
    // collection when one is given; returns the sprite id (or -1).
    static int Register(const std::string& name, std::shared_ptr<Texture> texture,
                        SpriteCollection* collection = nullptr);
};

}  // namespace engine
