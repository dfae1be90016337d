#pragma once
// Pictures of the side screens, painted at start-up: the options dialog's icons, the national
// flags of the profile, the bonus panels' cells and ribbons, and the mini game's balloons.
#include <memory>

namespace engine {
class SpriteCollection;
}

namespace content {

class SideModeArt {
public:
    static constexpr const char* kCollection = "SideModes";
    static constexpr int kFlagCount = 20;
    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
};

}  // namespace content
