#pragma once
// The character-animation kit's controller: it runs a fighter's body by named actions and
// knows nothing of the game that asks for them.
//
// Actions and what they play on the Animator (a state name per action):
//   "Attack" + AttackRequest  "Attack<n>" for attack number n ("Attack3"; "Attack1" when the
//                             controller has no such state). Number -1 is a plain attack whose
//                             number the kit draws (below); side "Throw" makes it number 10.
//   "Knockback" + HitRequest  "Knockback"
//   "GetHit" + HitRequest     "GetHit"
//   "SwitchWeapon" + SwitchRequest   "Arm" when the right weapon becomes armed, "Disarm" when
//                             both hands become empty
//   "DiveRoll" (+ a number)   "DiveRoll"
//   "Jump"                    "Jump"
//   "Injure"                  "Injure", held until EndAction("Injure") or "Idle"
//   "Idle"                    ends whatever runs and goes back to moving
// Between actions the kit plays "Idle" when the move input is zero and "Run" when it is not
// ("Strafe" instead while strafing, when the controller has it); with both hands empty it
// plays "UnarmedIdle" / "UnarmedRun" when the controller has them.
//
// One action runs at a time and a started action replaces the running one. An action runs for
// as long as the Animator stays in its state and that state's one-shot clip has not ended (so
// its length is the clip's length over the animation speed); "Injure" runs until ended. A
// state that someone else plays on the Animator (a dance through an integer parameter) ends
// the running action and is left alone until the next action.
//
// Can-start answers (a "no" means the kit is busy with that action):
//   "Knockback"     no while a knockback plays
//   "SwitchWeapon"  no while a weapon switch runs
//   "Attack"        no while an attack runs or actions are locked
//   "DiveRoll"      no while actions are locked
//   "Jump"          no while the body is off the ground or actions are locked
//   "Injure", "GetHit", "Idle": always yes
// Actions are locked while a weapon switch, a dive roll or "Injure" runs. StartAction refuses
// (returns false, changes nothing) what CanStartAction refuses.
//
// Plain attack numbers: `plainAttackNumbers` gives the inclusive range to draw from (asked at
// each plain attack; {1, 1} when unset). A one-number range gives that number; otherwise the
// draw from the shared random source is repeated until it differs from the previous attack's
// number. A throw is number 10. Every attack's number becomes the previous number.
//
// Weapons: a switch request's right and left numbers (-1 leaves a hand as it is) are taken at
// once. Arming the two-handed sword (right weapon 1) shows the weapon controller's
// two-handed-sword object at once; going unarmed (both 0) hides it when "Disarm" ends (at once
// without such a state). The hand IK is engaged while the two-handed sword is armed; switching
// the HandIK component off keeps it out whatever the weapons.
//
// Held values: the move input, the animation speed (the Animator's speed), the strafing flag
// and the two weapon numbers are the owner's to set and read; the kit only reads them.
#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {

class Animator;
class HandIK;
class MovementController;
class WeaponController;

struct AttackRequest {
    std::string type = "Attack";
    std::string side = "None";  // "None", or "Throw"
    int number = -1;            // -1: a plain attack, numbered by the kit
};

struct HitRequest {
    int number = 0;
    Vector3 direction;
    float force = 0.0f;
    float variableForce = 0.0f;
    bool relative = false;
};

struct SwitchRequest {
    std::string type = "Switch";
    std::string side = "None";  // "None", or "Dual"
    int leftWeapon = -1;
    int rightWeapon = -1;
};

class ActionController : public Component {
    ENGINE_COMPONENT(ActionController)
public:
    static constexpr std::string_view ATTACK = "Attack", KNOCKBACK = "Knockback", SWITCH_WEAPON = "SwitchWeapon",
                                      DIVE_ROLL = "DiveRoll", JUMP = "Jump", IDLE = "Idle", INJURE = "Injure",
                                      GET_HIT = "GetHit";
    static constexpr int UNARMED = 0, TWO_HANDED_SWORD = 1;
    static constexpr int THROW_ATTACK_NUMBER = 10;

    // Found on the same object at creation when not set.
    Ref<Animator> animator;
    Ref<WeaponController> weaponController;
    Ref<MovementController> movementController;
    Ref<HandIK> handIK;
    // The fighter this body belongs to, set in the template; the kit never calls it.
    Ref<Component> character;

    Vector3 moveInput;
    float animationSpeed = 1.0f;
    bool isStrafing = false;
    int rightWeapon = UNARMED, leftWeapon = UNARMED;
    std::function<std::pair<int, int>()> plainAttackNumbers;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Settles the running action once per fixed step (the animation system calls it).
    void Tick();

    bool CanStartAction(std::string_view action) const;
    bool StartAction(std::string_view action);
    bool StartAction(std::string_view action, const AttackRequest& request);
    bool StartAction(std::string_view action, const HitRequest& request);
    bool StartAction(std::string_view action, const SwitchRequest& request);
    bool StartAction(std::string_view action, int number);
    void EndAction(std::string_view action);
    // The action runs now.
    bool IsActive(std::string_view action) const;
    bool IsLocked() const;
    bool IsGrounded() const;
    bool HoldsTwoHandedWeapon() const { return rightWeapon == TWO_HANDED_SWORD; }

    // The number the last attack played, and the last hit request taken.
    int previousAttackNumber() const { return previousAttack_; }
    const HitRequest& lastHitRequest() const { return lastHit_; }
    // Draws a plain attack's number by the rule above and makes it the previous number.
    int ChoosePlainAttackNumber();

private:
    bool Begin(std::string_view action, const std::string& state);
    void Finish();
    void UpdateLocomotion(bool force);
    std::string LocomotionState() const;
    bool Has(std::string_view state) const;
    void ApplyWeapons(bool hideNow);

    std::string action_;        // running action, empty for none
    std::string actionState_;   // the state it plays
    std::string commanded_;     // the last state the kit played
    int previousAttack_ = 0;
    bool hideWhenDisarmed_ = false;
    HitRequest lastHit_;
};

}  // namespace engine
