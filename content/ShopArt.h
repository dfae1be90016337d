#pragma once
// The shops' pictures, painted at start-up: the backdrop, the item cards and their backs, the
// tabs, the lock, the question mark, the arrows and the selection ring.
#include <memory>

namespace engine {
class SpriteCollection;
}

namespace content {

class ShopArt {
public:
    static constexpr const char* kCollection = "ShopSprites";
    // Made and registered on first use.
    static constexpr const char* kBackdrops = "ShopBackdrop";
    static std::shared_ptr<engine::SpriteCollection> Sprites();
    // The backdrop "shop_back", painted small and drawn at 13.5 units per texel.
    static std::shared_ptr<engine::SpriteCollection> Backdrops();
};

}  // namespace content
