/*
 * Runs one named action at a time on top of the idle and moving states. The StartAction overloads
 * check CanStartAction, settle on a state name and hand it to Begin, which ends the old action and
 * plays the state on the Animator. Tick later notices that the state has ended or been replaced,
 * clears the action through Finish and normally lets UpdateLocomotion choose what follows. The
 * last state commanded here is remembered, so one played by other code can be told apart and left
 * alone.
 */
#include "engine/animation/ActionController.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/MovementController.h"
#include "engine/animation/WeaponController.h"

namespace engine {

void ActionController::Awake() {
    if (!animator) animator = GetComponent<Animator>();
    if (!weaponController) weaponController = GetComponent<WeaponController>();
    if (!movementController) movementController = GetComponent<MovementController>();
    if (!handIK) handIK = GetComponent<HandIK>();
}

bool ActionController::Has(std::string_view state) const { return animator && animator->HasState(state); }

// Derived from the Animator rather than from a flag, so an action reads as inactive as soon as its
// clip ends, even before Tick has cleared its name. Injure skips that check and lasts until
// something clears or replaces it.
bool ActionController::IsActive(std::string_view action) const {
    if (action_.empty() || action_ != action) return false;
    if (action_ == INJURE) return true;
    const Animator* a = animator.get();
    return a && a->IsInState(actionState_) && !a->stateFinished();
}

bool ActionController::IsLocked() const { return IsActive(SWITCH_WEAPON) || IsActive(DIVE_ROLL) || IsActive(INJURE); }

bool ActionController::IsGrounded() const { return !movementController || movementController->IsGrounded(); }

// Names not listed here, Injure and GetHit among them, are accepted at any time and so can cut
// short a locked action.
bool ActionController::CanStartAction(std::string_view action) const {
    if (action == KNOCKBACK) return !IsActive(KNOCKBACK);
    if (action == SWITCH_WEAPON) return !IsActive(SWITCH_WEAPON);
    if (action == ATTACK) return !IsActive(ATTACK) && !IsLocked();
    if (action == DIVE_ROLL) return !IsLocked();
    if (action == JUMP) return IsGrounded() && !IsLocked();
    return true;
}

bool ActionController::Begin(std::string_view action, const std::string& state) {
    // Must come before the new names are stored, since it clears them; it also completes a disarm
    // that this action interrupts.
    Finish();
    action_ = std::string(action);
    actionState_ = state;
    commanded_ = state;
    if (animator) {
        animator->speed = animationSpeed;
        animator->Play(state);
    }
    return true;
}

void ActionController::Finish() {
    action_.clear();
    actionState_.clear();
    // A disarm that ends, or is cut short, puts the sword away.
    if (hideWhenDisarmed_) {
        hideWhenDisarmed_ = false;
        ApplyWeapons(true);
    }
}

// The entry for an action without details. Actions that need a request go on to their overload
// with default values, and those overloads send foreign names back here, so either entry works for
// any action.
bool ActionController::StartAction(std::string_view action) {
    if (!CanStartAction(action)) return false;
    if (action == IDLE) {
        Finish();
        UpdateLocomotion(true);
        return true;
    }
    if (action == ATTACK) return StartAction(action, AttackRequest{});
    if (action == KNOCKBACK || action == GET_HIT) return StartAction(action, HitRequest{});
    if (action == SWITCH_WEAPON) return StartAction(action, SwitchRequest{});
    // Reached only after the grounded check above has passed; leaving the ground first would make
    // that check refuse the jump.
    if (action == JUMP && movementController) movementController->LeaveGround();
    return Begin(action, std::string(action));
}

bool ActionController::StartAction(std::string_view action, int number) {
    if (action == ATTACK) {
        AttackRequest r;
        r.number = number;
        return StartAction(action, r);
    }
    if (action == KNOCKBACK || action == GET_HIT) {
        HitRequest r;
        r.number = number;
        return StartAction(action, r);
    }
    // Other actions have no use for the number, so it is dropped.
    return StartAction(action);
}

bool ActionController::StartAction(std::string_view action, const AttackRequest& request) {
    if (action != ATTACK) return StartAction(action);
    if (!CanStartAction(action)) return false;
    int number = request.number;
    if (request.side == "Throw") {
        number = THROW_ATTACK_NUMBER;
        // Throws and explicitly numbered attacks are remembered too, so the next plain attack
        // avoids repeating them.
        previousAttack_ = number;
    } else if (number < 0) {
        number = ChoosePlainAttackNumber();
    } else {
        previousAttack_ = number;
    }
    const std::string state = "Attack" + std::to_string(number);
    // The fallback changes only the state played: with number 7 and no Attack7 state, Attack1
    // plays while the previous number stays 7.
    return Begin(action, Has(state) || !Has("Attack1") ? state : std::string("Attack1"));
}

bool ActionController::StartAction(std::string_view action, const HitRequest& request) {
    if (action != KNOCKBACK && action != GET_HIT) return StartAction(action);
    if (!CanStartAction(action)) return false;
    lastHit_ = request;
    return Begin(action, std::string(action));
}

bool ActionController::StartAction(std::string_view action, const SwitchRequest& request) {
    if (action != SWITCH_WEAPON) return StartAction(action);
    if (!CanStartAction(action)) return false;
    // The new numbers count from here on, before any clip plays, so IK and locomotion already
    // follow the new weapons during the switch.
    if (request.rightWeapon >= 0) rightWeapon = request.rightWeapon;
    if (request.leftWeapon >= 0) leftWeapon = request.leftWeapon;
    const bool unarmed = rightWeapon == UNARMED && leftWeapon == UNARMED;
    const std::string state = unarmed ? "Disarm" : "Arm";
    if (!Has(state)) {
        // Nothing to play: the switch is done at once.
        Finish();
        ApplyWeapons(true);
        UpdateLocomotion(true);
        return true;
    }
    Begin(action, state);
    ApplyWeapons(false);
    // Set only after Begin, whose call to Finish would otherwise consume the flag and hide the
    // sword before the Disarm clip is seen.
    hideWhenDisarmed_ = unarmed;
    return true;
}

// Showing is immediate, but hiding waits for hideNow, so the sword stays visible while it is being
// put away. The hand IK does not wait: it lets go as soon as the weapon numbers change.
void ActionController::ApplyWeapons(bool hideNow) {
    GameObject* sword = weaponController ? weaponController->twoHandedSword.get() : nullptr;
    if (HoldsTwoHandedWeapon()) {
        if (sword) sword->SetActive(true);
    } else if (hideNow && sword) {
        sword->SetActive(false);
    }
    if (handIK) handIK->engaged = HoldsTwoHandedWeapon();
}

void ActionController::EndAction(std::string_view action) {
    // A late call for an action that has since been replaced does nothing to the one now running.
    if (action_ != action) return;
    Finish();
    UpdateLocomotion(true);
}

int ActionController::ChoosePlainAttackNumber() {
    std::pair<int, int> range = plainAttackNumbers ? plainAttackNumbers() : std::pair<int, int>{1, 1};
    // A reversed range collapses to its first number, so {3, 1} gives 3.
    if (range.second < range.first) range.second = range.first;
    int number = range.first;
    if (range.second > range.first) {
        // Two numbers or more: some differ from the previous one, so this ends.
        do number = Random::Range(range.first, range.second + 1);
        while (number == previousAttack_);
    }
    previousAttack_ = number;
    return number;
}

std::string ActionController::LocomotionState() const {
    const bool moving = moveInput.x != 0.0f || moveInput.y != 0.0f || moveInput.z != 0.0f;
    const bool unarmed = rightWeapon == UNARMED && leftWeapon == UNARMED;
    // The strafing and unarmed variants are used only if the controller has them; otherwise the
    // plain name stands.
    std::string state = moving ? (isStrafing && Has("Strafe") ? "Strafe" : "Run") : "Idle";
    if (unarmed && Has("Unarmed" + state)) state = "Unarmed" + state;
    return state;
}

void ActionController::UpdateLocomotion(bool force) {
    Animator* a = animator.get();
    if (!a) return;
    a->speed = animationSpeed;
    const std::string want = LocomotionState();
    const std::string& now = a->currentState();
    // Leave alone a state someone else played (a dance), unless an action just ended.
    const bool ours = now == commanded_ || now == "Idle" || now == "Run" || now == "Strafe" || now == "UnarmedIdle" ||
                      now == "UnarmedRun";
    // Even a forced update leaves a state that is already right, so its clip does not restart from
    // the beginning.
    if (now == want || (!force && !ours)) return;
    commanded_ = want;
    a->Play(want);
}

void ActionController::OnEnable() { AnimationSystem::Get().Add(this); }

void ActionController::OnDisable() { AnimationSystem::Get().Remove(this); }

void ActionController::Tick() {
    // Refreshed before the animators advance in the same step, so a changed animation speed takes
    // effect at once.
    if (animator) animator->speed = animationSpeed;
    if (!action_.empty() && !IsActive(action_)) {
        // Read before Finish clears the state name it compares with.
        const bool replaced = animator && !animator->IsInState(actionState_);
        Finish();
        // If other code's state replaced the action's and is still playing, it is left to run; the
        // unforced update in later steps respects it too.
        if (!replaced || (animator && animator->stateFinished())) UpdateLocomotion(true);
        return;
    }
    if (action_.empty()) UpdateLocomotion(false);
}

}  // namespace engine
