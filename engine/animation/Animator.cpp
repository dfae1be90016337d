/*
 * Plays the named states of a shared controller and poses the rig from their clips. Play, called
 * directly, by a matching integer transition or by a state's follow-up, selects a state and
 * restarts its time. Advance moves that time on each fixed step, and Evaluate samples the clip
 * into the rig.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/PuppetRig.h"

namespace engine {

const AnimatorState* AnimatorController::Find(std::string_view stateName) const {
    for (const AnimatorState& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

// Replacing a state keeps its speed; a new one starts at 1. The returned reference lasts only
// until another state is added, since that may move the whole list.
AnimatorState& AnimatorController::Set(std::string stateName, std::shared_ptr<const AnimationClip> clip, std::string next) {
    for (AnimatorState& s : states)
        if (s.name == stateName) {
            s.clip = std::move(clip);
            s.next = std::move(next);
            return s;
        }
    states.push_back({std::move(stateName), std::move(clip), std::move(next), 1.0f});
    return states.back();
}

void Animator::Awake() {
    if (!rig) rig = GetComponent<PuppetRig>();
    // A copy's state pointer must point into its own (shared) controller: find it again.
    if (controller_) {
        const std::string name = state_ ? state_->name : controller_->defaultState;
        state_ = controller_->Find(name);
    }
}

void Animator::OnEnable() { AnimationSystem::Get().Add(this); }

void Animator::OnDisable() { AnimationSystem::Get().Remove(this); }

void Animator::set_runtimeAnimatorController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // The default state is posed at once, without waiting for the next step. Integer parameters
    // keep their values across the change.
    state_ = controller_ ? controller_->Find(controller_->defaultState) : nullptr;
    time_ = 0.0f;
    if (rig) rig->CrossFade(0.0f);
    Evaluate();
}

bool Animator::SetController(const std::string& controllerName) {
    auto c = Resources::Get<AnimatorController>(controllerName);
    if (!c) {
        Log::Error("Animator: no animator controller named " + controllerName);
        return false;
    }
    set_runtimeAnimatorController(std::move(c));
    return true;
}

bool Animator::Play(std::string_view stateName) {
    const AnimatorState* s = controller_ ? controller_->Find(stateName) : nullptr;
    // An unknown name leaves the current state and its time untouched.
    if (!s) return false;
    state_ = s;
    time_ = 0.0f;
    if (rig) rig->CrossFade(controller_->crossFade);
    Evaluate();
    return true;
}

bool Animator::HasState(std::string_view stateName) const { return controller_ && controller_->Find(stateName); }

const std::string& Animator::currentState() const {
    static const std::string none;
    return state_ ? state_->name : none;
}

float Animator::stateLength() const { return state_ && state_->clip ? state_->clip->length : 0.0f; }

bool Animator::stateFinished() const {
    // A looping clip never finishes, and neither does a state without a clip.
    return state_ && state_->clip && !state_->clip->loop && time_ >= state_->clip->length;
}

void Animator::SetInteger(std::string_view parameter, int value) {
    // A parameter set for the first time counts as changed, even to 0, which GetInteger also
    // reports for an unset one. Setting the same value again does not restart its state.
    bool changed = true;
    bool found = false;
    for (auto& [name, v] : integers_)
        if (name == parameter) {
            changed = v != value;
            v = value;
            found = true;
            break;
        }
    if (!found) integers_.emplace_back(std::string(parameter), value);
    if (!changed || !controller_) return;
    for (const AnimatorTransition& t : controller_->transitions)
        if (t.parameter == parameter && t.value == value) {
            Play(t.state);
            // Only the first matching transition is used, so their order in the controller
            // matters.
            return;
        }
}

int Animator::GetInteger(std::string_view parameter) const {
    for (const auto& [name, v] : integers_)
        if (name == parameter) return v;
    return 0;
}

void Animator::Advance(float dt) {
    if (!state_) return;
    const float step = dt * speed * state_->speed;
    time_ += step;
    if (rig) rig->Advance(step);
    const AnimationClip* clip = state_->clip.get();
    if (clip && !clip->loop && time_ >= clip->length && !state_->next.empty()) {
        const float over = time_ - clip->length;
        // Carries the overshoot into the next state so no time is lost: a length of 1.0 reached at
        // 1.03 starts the follow-up at 0.03. If the follow-up is not found, the time stays and the
        // clip holds its end.
        if (Play(state_->next)) time_ = over;
    }
    Evaluate();
}

void Animator::Evaluate() {
    PuppetRig* r = rig.get();
    if (!r || !r->skeleton || !state_ || !state_->clip) return;
    // Sample needs one angle per bone already in place and writes only the bones that have tracks.
    pose_.Reset(r->skeleton->size());
    state_->clip->Sample(time_, pose_);
    r->set_leftHandFree(state_->clip->freeLeftHand);
    r->SetPose(pose_);
}

}  // namespace engine
