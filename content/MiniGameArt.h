#pragma once
// Pictures of the balloon mini game, painted at start-up: the four balloons, the sky and its
// clouds, the cannon, the drawing pad, the crosshair, the guides, the banner and the timer.
#include <memory>
#include <string>

namespace engine {
class SpriteCollection;
}

namespace content {

class MiniGameArt {
public:
    static constexpr const char* kCollection = "MiniGame";
    // Balloon pictures are this many pixels wide; their objects scale them.
    static constexpr int kBalloonWidth = 120;
    static std::string BalloonName(int color) { return "balloon_" + std::to_string(color); }
    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
};

}  // namespace content
