#pragma once
// Gives its object a random start rotation on all three axes.
#include "engine/Component.h"

class ParticleSystemRotation : public engine::Component {
    ENGINE_COMPONENT(ParticleSystemRotation)
public:
    void Start() override;
};
