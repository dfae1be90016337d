/*
 * Turns a ParticleLook into a new particle system on the given object, copying the look's values
 * so that later changes to it have no effect.
 */
#include "content/BattleEffects.h"

namespace content {

engine::ParticleSystem* AddParticles(engine::GameObject* go, const ParticleLook& look) {
    using namespace engine;
    auto* p = go->AddComponent<ParticleSystem>();
    p->main.duration = look.duration;
    p->main.loop = look.loop;
    p->main.playOnAwake = look.playOnAwake;
    p->main.startLifetime = look.life;
    p->main.startSpeed = look.speed;
    p->main.startSize = look.size;
    p->main.startColor = look.from;
    p->main.randomBetweenColors = true;
    p->main.startColor2 = look.to;
    p->main.gravityModifier = look.gravity;
    p->main.simulationSpace = ParticleSystemSimulationSpace::World;
    p->emission.rateOverTime = look.rate;
    // With no burst the list is left as a new system has it.
    if (look.burst > 0) p->emission.bursts = {ParticleBurst{0.0f, look.burst}};
    // A cone of 180 or more becomes a circle; 60, for example, stays a cone with that angle.
    p->shape.shape = look.cone >= 180.0f ? ParticleShape::Circle : ParticleShape::Cone;
    p->shape.angle = look.cone;
    p->shape.radius = look.radius;
    if (look.fade) {
        p->colorOverLifetime.enabled = true;
        // White leaves each particle's own colour as drawn, so only its alpha runs down to
        // nothing.
        p->colorOverLifetime.color = Gradient(Color::white(), Color::white().WithAlpha(0));
    }
    if (look.shrink) {
        p->sizeOverLifetime.enabled = true;
        p->sizeOverLifetime.size = AnimationCurve::Linear(1, 0);
    }
    p->sortingOrder = look.order;
    return p;
}

}  // namespace content
