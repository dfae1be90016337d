#pragma once
// The pictures of the screens after a fight, painted at start-up: the headlines "Win", "Clear"
// and "Lose", the multiplier dial and its arrow, the five-level strip's slots and end icons, the
// no-damage badge, the coin, the video and weapon icons, and the confetti pieces.
#include <memory>
#include <string>

namespace engine {
class SpriteCollection;
}

namespace content {

class ResultArt {
public:
    static constexpr const char* kCollection = "Result";
    static constexpr int kDialRadius = 250;  // pixels from the pivot to the rim
    static constexpr int kConfettiKinds = 5;

    static std::string ConfettiName(int i) { return "confetti_" + std::to_string(i); }

    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
};

}  // namespace content
