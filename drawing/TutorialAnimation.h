#pragma once
// A finger-and-text drawing tutorial: a finger sweeps down the canvas and the text pulses until
// the tutorial is closed, which happens once in the life of the saved data.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}

class TutorialAnimation : public engine::Component {
    ENGINE_COMPONENT(TutorialAnimation)
public:
    static constexpr engine::Vector3 FINGER_TO{17, -350, -3};
    static constexpr float FINGER_TIME = 2.0f;
    static constexpr engine::Vector3 TEXT_SCALE{1.2f, 1.2f, 1};
    static constexpr float TEXT_TIME = 2.0f;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> fingerObj;
    engine::Ref<engine::TextMesh> text;

    void Start() override;
    // Nothing once the tutorial has been played.
    void Show();
    // Closes it and marks it played, saved at once.
    void Hide();
};
