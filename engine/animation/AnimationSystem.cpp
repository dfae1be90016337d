/*
 * Holds non-owning lists of the enabled controllers and animators and steps them from one Pose
 * hook. Components add themselves in OnEnable and remove themselves in OnDisable, which keeps the
 * pointers usable.
 */
#include "engine/animation/AnimationSystem.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/animation/ActionController.h"
#include "engine/animation/Animator.h"

namespace engine {

AnimationSystem::AnimationSystem() {
    Engine::Get().AddHook(FramePhase::Pose, HookOrder::Default, [this] { Step(Time::fixedDeltaTime()); });
}

AnimationSystem& AnimationSystem::Get() { return Engine::Get().Module<AnimationSystem>(); }

void AnimationSystem::Add(ActionController* c) {
    // Adding twice has no effect, so nothing is stepped twice in one step.
    if (std::find(controllers_.begin(), controllers_.end(), c) == controllers_.end()) controllers_.push_back(c);
}
void AnimationSystem::Remove(ActionController* c) { controllers_.erase(std::remove(controllers_.begin(), controllers_.end(), c), controllers_.end()); }
void AnimationSystem::Add(Animator* a) {
    if (std::find(animators_.begin(), animators_.end(), a) == animators_.end()) animators_.push_back(a);
}
void AnimationSystem::Remove(Animator* a) { animators_.erase(std::remove(animators_.begin(), animators_.end(), a), animators_.end()); }

void AnimationSystem::Step(float dt) {
    // Copies: a step may enable or disable others (a state's end shows a sword, say).
    const std::vector<ActionController*> controllers = controllers_;
    for (ActionController* c : controllers)
        if (std::find(controllers_.begin(), controllers_.end(), c) != controllers_.end()) c->Tick();
    // Copied after the controllers have run, so an animator enabled by a controller's Tick still
    // advances in this step. One enabled during the loop below waits for the next step, and one
    // removed before its turn is skipped.
    const std::vector<Animator*> animators = animators_;
    for (Animator* a : animators)
        if (std::find(animators_.begin(), animators_.end(), a) != animators_.end()) a->Advance(dt);
}

}  // namespace engine
