#pragma once
// The game's interface pictures, painted at start-up: buttons (the answer words baked in, each
// with its English variant), panels, the coin, the options gear, digits and loading pictures.
#include <memory>

namespace engine {
class SpriteCollection;
}

namespace content {

class UiArt {
public:
    static constexpr const char* kCollection = "UI";
    static constexpr const char* kNumberFont = "NumberFont";
    static constexpr int kWordButtonWidth = 223;
    static constexpr int kWordButtonHeight = 96;

    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
    // One sprite per character, named by the character, for the sprite-digit numbers.
    static std::shared_ptr<engine::SpriteCollection> NumberFont();
};

}  // namespace content
