#pragma once
// The battle stand-in's look: when the battle screen is shown it paints the chosen stage under
// the chosen sky and names the level, until the fight itself stands here.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
class TextMesh;
}  // namespace engine

class BattlePreview : public engine::Component {
    ENGINE_COMPONENT(BattlePreview)
public:
    engine::Ref<engine::Sprite> backdrop;
    engine::Ref<engine::TextMesh> levelText;

    void OnEnable() override;
};
