#pragma once
// Hands a scaling particle material the object's centre and scale and the drawing camera's
// matrices each time a camera is about to draw it.
#include "engine/Component.h"
#include "engine/render/Renderer.h"

class ParticleScaling : public engine::Component, public engine::RenderListener {
    ENGINE_COMPONENT(ParticleScaling)
public:
    void OnWillRenderObject() override;
};
