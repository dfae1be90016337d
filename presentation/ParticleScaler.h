#pragma once
// Scales the start size of the particle systems of its object and its active children.
#include "engine/Component.h"

class ParticleScaler : public engine::Component {
    ENGINE_COMPONENT(ParticleScaler)
public:
    void SetStartSize(float _scale);
};
