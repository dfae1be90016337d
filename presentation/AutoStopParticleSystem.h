#pragma once
// Pauses its particle system shortly before the end of its duration.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class ParticleSystem;
}

class AutoStopParticleSystem : public engine::Component {
    ENGINE_COMPONENT(AutoStopParticleSystem)
public:
    static constexpr float STOP_BEFORE_END = 0.2f;
    void Start() override;

private:
    engine::Routine StopBeforeEnd(float wait);
    engine::Ref<engine::ParticleSystem> particleSystem;
};
