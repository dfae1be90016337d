#pragma once
// Tints its object's renderer once, through the renderer's own material.
#include "engine/Component.h"
#include "engine/Math.h"

class TextColor : public engine::Component {
    ENGINE_COMPONENT(TextColor)
public:
    engine::Color mColor = engine::Color::white();
    void Awake() override;
};
