#pragma once
// Runs the character-animation kit once per fixed step in the engine's Pose phase, after every
// component's FixedUpdate (which may start actions) and before the physics step (which must
// see the hands, and the swords under them, where this step's pose puts them). Each step the
// action controllers first settle their actions (an ended one hands the body back to moving),
// then every animator moves on by the fixed step and poses its rig. Both go in the order they
// were enabled.
#include <vector>

namespace engine {

class ActionController;
class Animator;

class AnimationSystem {
public:
    AnimationSystem();
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    // The current world's module, made on first use.
    static AnimationSystem& Get();

    void Add(ActionController* c);
    void Remove(ActionController* c);
    void Add(Animator* a);
    void Remove(Animator* a);
    // One fixed step (the Pose phase calls it).
    void Step(float dt);

private:
    std::vector<ActionController*> controllers_;
    std::vector<Animator*> animators_;
};

}  // namespace engine
