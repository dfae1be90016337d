#pragma once
// The component on a skin model.
#include <memory>

#include "engine/Component.h"
#include "engine/render/Material.h"

class SkinObject : public engine::Component {
    ENGINE_COMPONENT(SkinObject)
public:
    // The model's own mesh renderer and its first child's take the material.
    void SetMaterial(std::shared_ptr<engine::Material> _mat);
};
