/*
 * Update feeds one delta time to the pause, simulate and play timers in that order, so when
 * several fire in the same frame, play is applied last. A fired action stays silent until isAction
 * is cleared, as Reset does.
 */
#include "presentation/ParticleController.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/render/ParticleSystem.h"

bool ParticleController::ActionData::Step(float dt) {
    if (TIME <= 0 || isAction || !isActive) return false;
    // With TIME 0.5 and frames of 0.2 the action fires on the third frame, at 0.6.
    time += dt;
    if (time < TIME) return false;
    isAction = true;
    return true;
}

void ParticleController::Update() {
    const float dt = engine::Time::deltaTime();
    if (pauseAction.Step(dt)) {
        engine::Log::Info("ポーズ");
        if (particle) particle->Pause(true);
    }
    if (simulateAction.Step(dt)) {
        engine::Log::Info("シミュレート");
        if (particle) particle->Simulate(simulateAction.SETTING_TIME, true, true, true);
    }
    if (playAction.Step(dt)) {
        engine::Log::Info("再生");
        if (particle) particle->Play(true);
    }
}

// TIME and SETTING_TIME are kept, so arming an action again is enough to repeat it.
void ParticleController::Reset() {
    for (ActionData* a : {&pauseAction, &simulateAction, &playAction}) {
        a->time = 0;
        a->isAction = false;
        a->isActive = false;
    }
}
