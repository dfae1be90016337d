/*
 * Schedules the removal once, at Start; without a particle system the delay is zero.
 */
#include "presentation/AutoDestroyParticleSystem.h"

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"

void AutoDestroyParticleSystem::Start() {
    auto* ps = GetComponent<engine::ParticleSystem>();
    engine::Destroy(gameObject(), ps ? ps->main.duration : 0.0f);
}
