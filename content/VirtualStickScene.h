#pragma once
// A check scene for the virtual stick, which no screen of the game places yet: the stick's back
// and knob on the left, its button on the right, and a read-out of what the controller reports.
// Opened by tests and by INKBLADE_SCENE=Scene_VirtualStick; the game never shows it.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}
class ControllerManager;

namespace content {

inline constexpr const char* kVirtualStickScene = "Scene_VirtualStick";

void BuildVirtualStickScene();
void RegisterVirtualStickScene();

// Runs the controller once a frame, as a screen that places it would, and shows its answers.
class VirtualStickReadout : public engine::Component {
    ENGINE_COMPONENT(VirtualStickReadout)
public:
    engine::Ref<ControllerManager> controller;
    engine::Ref<engine::TextMesh> text;
    int taps = 0;

    void Update() override;
};

}  // namespace content
