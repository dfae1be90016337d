#pragma once
// Plays the states of an animator controller on a puppet rig: one state at a time, chosen by
// name (Play) or by an integer parameter that a transition watches. A state shows one clip; a
// looping clip runs until another state is played, a one-shot clip moves on to its `next`
// state when it ends (or holds its last pose when there is none). Each change of state
// cross-fades over the controller's fade time. While enabled, the animator advances by the
// fixed step times its speed and poses the rig in the Pose phase (see AnimationSystem).
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/AnimationClip.h"

namespace engine {

class PuppetRig;

struct AnimatorState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    std::string next;    // after a one-shot clip; empty: hold its last pose
    float speed = 1.0f;
};

// Whenever `parameter` is set to `value` (changing it), `state` is played.
struct AnimatorTransition {
    std::string parameter;
    int value = 0;
    std::string state;
};

class AnimatorController {
public:
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float crossFade = 0.08f;  // seconds

    const AnimatorState* Find(std::string_view stateName) const;
    // Adds or replaces a state.
    AnimatorState& Set(std::string stateName, std::shared_ptr<const AnimationClip> clip, std::string next = {});
};

class Animator : public Component {
    ENGINE_COMPONENT(Animator)
public:
    // Found on the same object at creation when not set.
    Ref<PuppetRig> rig;
    float speed = 1.0f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    const std::shared_ptr<const AnimatorController>& runtimeAnimatorController() const { return controller_; }
    // Plays the controller's default state (at once, without a fade).
    void set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller);
    // The controller registered under that name in the resources; false (and a log line, and
    // the old controller kept) when there is none.
    bool SetController(const std::string& controllerName);

    // Plays a state from its start; false when the controller has no state of that name.
    bool Play(std::string_view stateName);
    bool HasState(std::string_view stateName) const;
    const std::string& currentState() const;
    bool IsInState(std::string_view stateName) const { return currentState() == stateName; }
    // Seconds into the current state (unscaled by its clip's loop) and its clip's length.
    float stateTime() const { return time_; }
    float stateLength() const;
    // A one-shot state that has reached its end and holds there.
    bool stateFinished() const;

    void SetInteger(std::string_view parameter, int value);
    int GetInteger(std::string_view parameter) const;

    // Moves time on by dt (times speed) and poses the rig.
    void Advance(float dt);
    // Poses the rig at the current time without moving on.
    void Evaluate();

private:
    std::shared_ptr<const AnimatorController> controller_;
    const AnimatorState* state_ = nullptr;
    float time_ = 0.0f;
    std::vector<std::pair<std::string, int>> integers_;
    Pose pose_;
};

}  // namespace engine
