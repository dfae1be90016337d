#pragma once
// Scene decoration of the hub's stage strip: a ring behind the cell whose number is the level
// the player is about to play.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class CurrentLevelMarker : public engine::Component {
    ENGINE_COMPONENT(CurrentLevelMarker)
public:
    engine::Ref<engine::GameObject> marker;  // a sibling of the cells
    std::vector<engine::Ref<engine::TextMesh>> numbers;

    void Update() override;
};
