#pragma once
// A vehicle body that rumbles (its local y shakes 0.005 down and back for ever) and turns its
// wheels 400 degrees a second about their own x.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

class BassScript : public engine::Component {
    ENGINE_COMPONENT(BassScript)
public:
    static constexpr float RUMBLE_DEPTH = 0.005f, RUMBLE_TIME = 0.2f;
    static constexpr float WHEEL_SPEED = 400.0f;

    std::vector<engine::Ref<engine::GameObject>> wheelObjs;  // template

    void OnEnable() override;
    void Update() override;
};
