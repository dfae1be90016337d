#pragma once
// Timed pause, simulate and play of one particle system: each action fires once, a set time
// after it was armed, in scaled time.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class ParticleSystem;
}

class ParticleController : public engine::Component {
    ENGINE_COMPONENT(ParticleController)
public:
    struct ActionData {
        float TIME = -1;  // seconds after arming; 0 or less never fires
        float SETTING_TIME = 0;
        float time = 0;
        bool isAction = false;
        bool isActive = false;
        ActionData() = default;
        explicit ActionData(float _time) : TIME(_time) {}
        float Time() const { return time; }
        void set_Time(float v) { time = v; }
        bool IsAction() const { return isAction; }
        void set_IsAction(bool v) { isAction = v; }
        // Counts while armed and not yet fired; true on the frame it fires.
        bool Step(float dt);
    };

    engine::Ref<engine::ParticleSystem> particle;
    ActionData pauseAction;
    ActionData simulateAction;
    ActionData playAction;

    void Update() override;

    engine::ParticleSystem* Particle() const { return particle.get(); }
    bool IsPauseActive() const { return pauseAction.isActive; }
    void set_IsPauseActive(bool v) { pauseAction.isActive = v; }
    bool IsSimulateActive() const { return simulateAction.isActive; }
    void set_IsSimulateActive(bool v) { simulateAction.isActive = v; }
    bool IsPlayActive() const { return playAction.isActive; }
    void set_IsPlayActive(bool v) { playAction.isActive = v; }
    void Reset();
};
