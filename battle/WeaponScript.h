#pragma once
// A weapon model: the object template that each weapon record holds. The match of a drawing
// samples its root's 2D collider (tag "Weapon") and shows it tinted as the hint silhouette.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"

class WeaponScript : public engine::Component {
    ENGINE_COMPONENT(WeaponScript)
public:
    // Every renderer of meshRenderers, then of skinnedMeshRenderers, takes hintMaterial.
    void ChangeHintMaterial();

    // Set in the model.
    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    std::vector<engine::Ref<engine::Renderer>> skinnedMeshRenderers;  // animated parts; often none
    std::shared_ptr<engine::Material> hintMaterial;
};
