#pragma once
// Releases a renderer's own material copies when its object goes; a root spreads itself over
// every renderer and particle system of its object and active children at start.
#include "engine/Component.h"

class AutoDestroyMaterials : public engine::Component {
    ENGINE_COMPONENT(AutoDestroyMaterials)
public:
    bool IsRoot = true;
    void Start() override;
    void OnDestroy() override;
};
