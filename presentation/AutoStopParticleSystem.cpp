/*
 * Starts one timed pause; a duration of 2 gives a wait of 1.8.
 */
#include "presentation/AutoStopParticleSystem.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void AutoStopParticleSystem::Start() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (particleSystem) StartRoutine(StopBeforeEnd(particleSystem->main.duration - STOP_BEFORE_END));
}

engine::Routine AutoStopParticleSystem::StopBeforeEnd(float wait) {
    co_await engine::WaitForSeconds(wait);
    // Tested again because the particle system may have gone during the wait.
    if (particleSystem) particleSystem->Pause(true);
}
