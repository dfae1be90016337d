/*
 * Three independent angles between 0 and 360 degrees replace the local rotation set before Start.
 */
#include "presentation/ParticleSystemRotation.h"

#include "engine/Random.h"
#include "engine/Transform.h"

void ParticleSystemRotation::Start() {
    float x = engine::Random::Range(0.0f, 360.0f);
    float y = engine::Random::Range(0.0f, 360.0f);
    float z = engine::Random::Range(0.0f, 360.0f);
    transform()->set_localEulerAngles({x, y, z});
}
