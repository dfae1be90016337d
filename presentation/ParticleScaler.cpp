/*
 * The factor multiplies the current sizes, so calls build up: 2 and then 3 leaves them six times
 * larger.
 */
#include "presentation/ParticleScaler.h"

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"

void ParticleScaler::SetStartSize(float _scale) {
    for (auto* ps : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) {
        ps->main.startSize.min *= _scale;
        ps->main.startSize.max *= _scale;
    }
}
