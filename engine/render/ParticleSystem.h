#pragma once
// A particle system with its own drawing: particles are born by a rate and by bursts over a
// cycle of `duration` seconds (looping or once), fly with a start speed under gravity, change
// colour and size over their life and are drawn as camera-facing squares of the material's
// texture (a soft dot without one).
#include <cstdint>
#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

// A value chosen uniformly between min and max for each particle (equal for a constant).
struct ParticleRange {
    float min = 0, max = 0;
    ParticleRange() = default;
    ParticleRange(float v) : min(v), max(v) {}  // NOLINT: a constant reads as a number
    ParticleRange(float a, float b) : min(a), max(b) {}
};

struct ParticleBurst {
    float time = 0;
    int count = 10;
};

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };
enum class ParticleShape { Cone, Circle };

class ParticleSystem : public Renderer {
    ENGINE_COMPONENT(ParticleSystem)
public:
    // World gravity at gravityModifier 1, in world units per second squared.
    static constexpr float kGravity = 9.81f;

    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        float startDelay = 0.0f;
        ParticleRange startLifetime{5.0f};
        ParticleRange startSpeed{5.0f};
        ParticleRange startSize{1.0f};
        ParticleRange startRotation{0.0f};  // degrees
        Color startColor = Color::white();
        // When set, each particle's colour is chosen between startColor and startColor2.
        bool randomBetweenColors = false;
        Color startColor2 = Color::white();
        float gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        int maxParticles = 1000;
        bool playOnAwake = true;
        bool useUnscaledTime = false;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    // Cone: directions within `angle` degrees of the object's up (+y); 180 is every way in the
    // x-y plane. Circle: outward from the centre. Both are born within `radius` of the centre.
    struct ShapeModule {
        bool enabled = true;
        ParticleShape shape = ParticleShape::Cone;
        float angle = 25.0f;
        float radius = 1.0f;
    };
    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size;
    };

    ParticleSystem() = default;
    // A copy has the settings, not the particles; it starts stopped.
    ParticleSystem(const ParticleSystem& o);

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    ParticleRange startAngularVelocity{0.0f};  // degrees per second
    uint32_t randomSeed = 0;                    // 0: the next seed of the world (see RenderWorld)

    // With children: the same on every active particle system below this object.
    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    void Clear(bool withChildren = true);
    // Jumps ahead by t seconds (from the start when restart is set) and leaves the system paused.
    void Simulate(float t, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);
    void Emit(int count);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool isEmitting() const { return playing_ && !paused_ && !finished_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }

    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;
    bool ticks() const override { return true; }
    void Tick() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Particle {
        Vector3 position;  // world or local, by the simulation space
        Vector3 velocity;
        float size, rotation, angularVelocity, lifetime, age;
        Color color;
    };
    std::vector<ParticleSystem*> Systems(bool withChildren);
    void Restart();
    void Advance(float dt);
    void Spawn(int count);
    float Rand01();
    float Pick(const ParticleRange& r) { return r.min + (r.max - r.min) * Rand01(); }

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool finished_ = false;  // a one-shot cycle has run out
    float time_ = 0;
    float delayLeft_ = 0;
    float emitCarry_ = 0;
    uint32_t rng_ = 0;
};

}  // namespace engine
