#pragma once
// The battle screen's pictures, painted at start-up: the fight banners ("Fight", "Fight_Bonus",
// "Fight_Boss"), twenty national flags ("NationalFlag_0" to "NationalFlag_19"), the round
// action buttons with their icons, the name-tag plate and the platform's materials.
#include <memory>
#include <string>

#include "engine/Math.h"

namespace engine {
class SpriteCollection;
}

namespace content {

class BattleArt {
public:
    static constexpr const char* kCollection = "Battle";
    static constexpr int kFlagCount = 20;
    static constexpr int kButtonDiameter = 150;

    enum class Icon { Attack, Spin, JumpAttack, Jump, Guard, Throw, Special };
    static std::string ButtonName(Icon icon);

    // Made and registered on first use.
    static std::shared_ptr<engine::SpriteCollection> Sprites();
};

}  // namespace content
