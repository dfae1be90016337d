#pragma once
// The camera background by language; changed only when UpdateColor or SetBackColor is called.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Camera;
}

class CameraLocalizer : public engine::Component {
    ENGINE_COMPONENT(CameraLocalizer)
public:
    engine::Color m_JapaneseColor = engine::Color::black();
    engine::Color m_EnglishColor = engine::Color::black();

    void Start() override;
    void UpdateColor();
    void SetBackColor(engine::Color _color);

private:
    engine::Ref<engine::Camera> m_Camera;
};
