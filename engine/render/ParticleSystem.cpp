/*
 * Simulates particles on the CPU and draws each as a textured square. Tick passes the frame time
 * to Advance, which first ages and moves the living particles and then lets Spawn add new ones.
 * Play, Pause, Stop and Simulate mostly steer this through the playing, paused and finished flags.
 * Movement comes before the check for playing, so particles fly on after a plain Stop, while a
 * pause freezes everything.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {
// The look of a particle without a texture: a round dot with a soft edge.
Texture* DefaultDot() {
    // Built on first use and then shared by all systems without a texture.
    static std::shared_ptr<Texture> dot = [] {
        const int n = 32;
        auto t = std::make_shared<Texture>(n, n);
        t->set_name("ParticleDot");
        uint8_t* px = t->pixels();
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                float dx = (x + 0.5f) / n * 2 - 1, dy = (y + 0.5f) / n * 2 - 1;
                float d = std::sqrt(dx * dx + dy * dy);
                // Opaque up to three quarters of the radius, then fading to zero at the rim: a
                // distance of 0.9 gives 0.4, stored as alpha 102.
                float a = Mathf::Clamp01((1.0f - d) / 0.25f);
                uint8_t* p = px + y * t->pitch() + x * 4;
                p[0] = p[1] = p[2] = 255;
                p[3] = static_cast<uint8_t>(a * 255 + 0.5f);
            }
        t->MarkChanged();
        return t;
    }();
    return dot.get();
}
constexpr float kSimulateStep = 1.0f / 60.0f;
}  // namespace

// Particles, clock, flags and generator state keep their defaults. With a nonzero randomSeed the
// copy therefore draws the same random sequence from its beginning.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Renderer(o),
      main(o.main),
      emission(o.emission),
      shape(o.shape),
      colorOverLifetime(o.colorOverLifetime),
      sizeOverLifetime(o.sizeOverLifetime),
      startAngularVelocity(o.startAngularVelocity),
      randomSeed(o.randomSeed) {}

float ParticleSystem::Rand01() {
    // Zero means not seeded yet. The lowest bit is forced on because xorshift would stay at zero
    // for ever. Once seeded, later changes to randomSeed have no effect.
    if (rng_ == 0) rng_ = (randomSeed ? randomSeed * 2654435761u : RenderWorld::Get().NextRandomSeed()) | 1u;
    // xorshift32: deterministic per system, independent of the game's shared random source.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The upper 24 bits fit a float exactly; dividing by their largest value gives 0 to 1, both
    // ends included.
    return static_cast<float>(rng_ >> 8) / 16777215.0f;
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
    if (!withChildren || !gameObject()) return {this};
    return gameObject()->GetComponentsInChildren<ParticleSystem>(false);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    Rand01();  // takes this system's seed now, in the order systems appear
    // Only this system, since a child system follows its own playOnAwake when it is enabled.
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    particles_.clear();
    playing_ = paused_ = false;
}

// Leaves the playing and paused flags to the caller. The random generator is not rewound, so a
// second run differs from the first.
void ParticleSystem::Restart() {
    particles_.clear();
    time_ = 0;
    delayLeft_ = std::max(0.0f, main.startDelay);
    emitCarry_ = 0;
    finished_ = false;
}

// A paused system resumes where it was, one still in its cycle is left alone, and any other begins
// a new cycle.
void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Systems(withChildren)) {
        if (ps->paused_) {
            ps->paused_ = false;
            ps->playing_ = true;
            continue;
        }
        if (ps->playing_ && !ps->finished_) continue;
        bool keep = !ps->particles_.empty();
        std::vector<Particle> alive;
        if (keep) alive.swap(ps->particles_);
        ps->Restart();
        ps->particles_.swap(alive);  // particles still flying from an earlier Stop live on
        ps->playing_ = true;
    }
}

void ParticleSystem::Pause(bool withChildren) {
    for (ParticleSystem* ps : Systems(withChildren)) ps->paused_ = true;
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    for (ParticleSystem* ps : Systems(withChildren)) {
        ps->playing_ = false;
        ps->paused_ = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) ps->particles_.clear();
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Systems(withChildren)) ps->particles_.clear();
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart, bool fixedTimeStep) {
    for (ParticleSystem* ps : Systems(withChildren)) {
        if (restart) {
            ps->Restart();
            ps->playing_ = true;
        }
        // Advance returns at once while paused, so the flag is lifted for the jump and set again
        // afterwards.
        ps->paused_ = false;
        if (!ps->playing_ && ps->particles_.empty()) ps->playing_ = true;
        float left = std::max(0.0f, t);
        if (fixedTimeStep) {
            // Small steps let particles born early in the jump age and move in the later ones. A
            // jump of 0.04 s takes two steps of 1/60 s and one of about 0.0067 s; the tolerance
            // absorbs rounding.
            while (left > 1e-6f) {
                float dt = std::min(kSimulateStep, left);
                ps->Advance(dt);
                left -= dt;
            }
        } else {
            ps->Advance(left);
        }
        ps->paused_ = true;
    }
}

void ParticleSystem::Emit(int count) { Spawn(count); }

void ParticleSystem::Tick() {
    if (paused_) return;
    float dt = main.useUnscaledTime ? Engine::Get().unscaledDeltaTime() : Engine::Get().deltaTime();
    // With a time scale of zero nothing moves, unless the system uses unscaled time.
    if (dt > 0) Advance(dt);
}

void ParticleSystem::Advance(float dt) {
    if (paused_) return;
    // Age and move what is alive.
    Vector3 gravity(0, -kGravity * main.gravityModifier, 0);
    // Local particles are turned with the object when drawn, so gravity is turned the opposite way
    // here to keep pulling down in the world.
    if (main.simulationSpace == ParticleSystemSimulationSpace::Local && transform())
        gravity = transform()->InverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.rotation += p.angularVelocity * dt;
    }
    // Dead particles go before spawning, which frees their places under maxParticles.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                     particles_.end());

    if (!playing_ || finished_) {
        // A finished one-shot counts as playing until its last particle is gone.
        if (finished_ && particles_.empty()) playing_ = false;
        return;
    }
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The part of the step beyond the delay still emits: 0.010 s of delay in a step of 0.016 s
        // leaves 0.006 s.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    // A duration of zero would give steps of zero and the loop below would not end.
    float duration = std::max(1e-3f, main.duration);
    float remaining = dt;
    while (remaining > 0 && !finished_) {
        // Steps stop at the end of the cycle, so a long frame wraps correctly: at 0.9 of a 1 s
        // loop, 0.3 s splits into 0.1 and 0.2.
        float step = std::min(remaining, duration - time_);
        float from = time_, to = time_ + step;
        if (emission.enabled) {
            // Fractions of a particle are carried over: a rate of 10 at 60 steps a second adds
            // about 0.167 each time, one particle roughly every sixth step.
            emitCarry_ += emission.rateOverTime * step;
            int n = static_cast<int>(emitCarry_);
            emitCarry_ -= static_cast<float>(n);
            for (const ParticleBurst& b : emission.bursts)
                if (b.time >= from && b.time < to) n += b.count;
            if (n > 0) Spawn(n);
        }
        time_ = to;
        remaining -= step;
        if (time_ >= duration - 1e-6f) {
            if (main.loop) {
                time_ = 0;
            } else {
                time_ = duration;
                finished_ = true;
            }
        }
    }
    if (finished_ && particles_.empty()) playing_ = false;
}

// Stops early once maxParticles is reached. The order of random draws is part of the result:
// adding or moving one changes all later particles of a seeded system. Pick takes a draw even for
// a constant range.
void ParticleSystem::Spawn(int count) {
    Transform* t = transform();
    if (!t) return;
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < std::max(0, main.maxParticles); ++i) {
        Vector2 dir;
        Vector2 offset;
        // The square root spreads births evenly over the disc's area; without it they would crowd
        // the centre. A draw of 0.25 gives half the radius, which encloses a quarter of the area.
        float r = shape.enabled ? shape.radius * std::sqrt(Rand01()) : 0.0f;
        if (shape.enabled && shape.shape == ParticleShape::Circle) {
            float a = Rand01() * 2 * Mathf::PI;
            dir = {std::cos(a), std::sin(a)};
            offset = dir * r;
        } else {
            float spread = shape.enabled ? Mathf::Clamp(shape.angle, 0.0f, 180.0f) * Mathf::Deg2Rad : 0.0f;
            float a = (Rand01() * 2 - 1) * spread;
            // An angle of 0 points along +y, and the spread opens equally to both sides.
            dir = {-std::sin(a), std::cos(a)};
            float b = Rand01() * 2 * Mathf::PI;
            offset = Vector2(std::cos(b), std::sin(b)) * r;
        }
        Particle p;
        Vector3 speed = Vector3(dir) * Pick(main.startSpeed);
        // World particles take the object's transform once, at birth, and do not follow it
        // afterwards. Local ones are transformed on each draw.
        if (world) {
            p.position = t->TransformPoint(offset);
            p.velocity = t->TransformDirection(speed);
        } else {
            p.position = offset;
            p.velocity = speed;
        }
        p.size = Pick(main.startSize);
        p.rotation = Pick(main.startRotation);
        p.angularVelocity = Pick(startAngularVelocity);
        // Render divides age by lifetime, so it must stay above zero.
        p.lifetime = std::max(1e-3f, Pick(main.startLifetime));
        p.age = 0;
        p.color = main.randomBetweenColors ? Color::Lerp(main.startColor, main.startColor2, Rand01()) : main.startColor;
        particles_.push_back(p);
    }
}

Bounds ParticleSystem::bounds() const {
    Transform* t = transform();
    Vector3 centre = t->position();
    if (particles_.empty()) return Bounds(centre, Vector3::zero());
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Matrix4x4 m = t->localToWorldMatrix();
    Bounds b(world ? particles_[0].position : m.MultiplyPoint3x4(particles_[0].position), Vector3::zero());
    float size = 0;
    for (const Particle& p : particles_) {
        b.Encapsulate(world ? p.position : m.MultiplyPoint3x4(p.position));
        size = std::max(size, p.size);
    }
    // Half the largest birth size is added on every side, because positions are the centres of the
    // squares.
    b.extents += Vector3(size, size, size) * 0.5f;
    return b;
}

void ParticleSystem::Render(RenderContext& ctx) {
    if (particles_.empty()) return;
    Transform* t = transform();
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Matrix4x4 m = t->localToWorldMatrix();
    float sizeScale = 1.0f;
    if (!world) {
        Vector3 s = t->lossyScale();
        // Only local particles follow the object's scale; the mean of x and y keeps them square.
        sizeScale = (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    Texture* texture = nullptr;
    if (const Material* mat = activeMaterial()) {
        tint = tint * mat->color;
        blend = mat->blendMode;
        texture = mat->mainTexture.get();
    }
    if (!texture) texture = DefaultDot();
    auto& V = ctx.screenVertices;
    auto& I = ctx.indices;
    V.clear();
    I.clear();
    for (const Particle& p : particles_) {
        float life = p.age / p.lifetime;
        Color c = p.color * tint;
        if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(life);
        if (c.a <= 0.0f) continue;
        float size = p.size * sizeScale;
        if (sizeOverLifetime.enabled) size *= sizeOverLifetime.size.Evaluate(life);
        Vector3 s;
        if (!ctx.WorldToScreen(world ? p.position : m.MultiplyPoint3x4(p.position), s)) continue;
        // Half the side in pixels at this depth; squares no more than a tenth of a pixel wide are
        // dropped.
        float half = 0.5f * size * ctx.PixelsPerUnit(s.z);
        if (half <= 0.05f) continue;
        c = ctx.ApplyFog(c, s.z);
        float a = -p.rotation * Mathf::Deg2Rad;
        // The square's half axes, ay being ax turned by a quarter: without rotation and with a
        // half size of 8 they are (8, 0) and (0, 8).
        Vector2 ax(std::cos(a) * half, std::sin(a) * half), ay(-ax.y, ax.x);
        Vector2 o(s.x, s.y);
        int base = static_cast<int>(V.size());
        V.push_back({o - ax + ay, c, {0, 0}});  // corner order as in BaseSprite::Render
        V.push_back({o + ax + ay, c, {1, 0}});
        V.push_back({o + ax - ay, c, {1, 1}});
        V.push_back({o - ax - ay, c, {0, 1}});
        // Two triangles share the diagonal from the first corner to the third.
        I.insert(I.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    ctx.DrawScreen(V, I, texture, blend);
}

}  // namespace engine
