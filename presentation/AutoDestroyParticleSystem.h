#pragma once
// Removes its object once its particle system's duration has passed.
#include "engine/Component.h"

class AutoDestroyParticleSystem : public engine::Component {
    ENGINE_COMPONENT(AutoDestroyParticleSystem)
public:
    void Start() override;
};
