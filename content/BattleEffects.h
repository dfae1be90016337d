#pragma once
// The battle's particle looks: one description per effect (glows, sparks, bursts, debris), made
// into a particle system on an object. Sizes and speeds are world units (the fight's world is
// pixel-like: a fighter stands about 270 tall); the radius is in the object's own units, as the
// particles are born through its transform.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/render/ParticleSystem.h"

namespace content {

struct ParticleLook {
    engine::Color from = engine::Color::white();
    engine::Color to = engine::Color::white();  // each particle's colour is drawn between the two
    int burst = 20;                             // particles at once when played (0: none)
    float rate = 0;                             // particles per second while it plays
    bool loop = false;
    float duration = 0.6f;
    engine::ParticleRange life{0.4f, 0.8f};
    engine::ParticleRange speed{150.0f, 400.0f};
    engine::ParticleRange size{10.0f, 22.0f};
    float gravity = 0;     // times 9.81 world units/s^2
    float radius = 0.1f;   // born within this of the centre, in the object's units
    float cone = 180.0f;   // 180: every way in the x-y plane; smaller: around the object's up
    bool fade = true;      // fades out over its life
    bool shrink = false;   // shrinks to nothing over its life
    bool playOnAwake = false;
    int order = 20;
};

engine::ParticleSystem* AddParticles(engine::GameObject* go, const ParticleLook& look);

}  // namespace content
