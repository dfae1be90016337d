#pragma once
// What the fighter needs of the character-animation kit on its object, as one small interface:
// start and end named actions ("Attack", "Knockback", "SwitchWeapon", "DiveRoll", "Jump",
// "Idle", "Injure", "GetHit") with their requests, answer whether an action could start now (a
// negative answer reads as "busy with it"), hold the move input, the animation speed, the
// strafing flag and the right and left weapon numbers, show its two-handed-sword object when it
// arms weapon 1 and hide it when unarmed, and switch its hand IK off. The kit's binding
// implements it; a fighter without one gets the least stand-in (battle/fighter/CharacterScript).
#include <string>
#include <utility>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

struct FighterAttackRequest {
    std::string type = "Attack";
    std::string side = "None";  // "None", or "Throw" for the throw
    int number = -1;            // -1 plain (numbered by the kit), 8 jump, 9 spin, 11 special
};

struct FighterHitRequest {
    int number = 1;
    engine::Vector3 direction{0, 0, -1};
    float force = 8.0f;
    float variableForce = 4.0f;
    bool relative = true;
};

struct FighterSwitchRequest {
    std::string type = "Switch";
    std::string side = "None";  // "None" to arm, "Dual" to disarm both hands
    int leftWeapon = -1;
    int rightWeapon = 1;
};

class FighterAnimation {
public:
    static constexpr int kTwoHandedSword = 1;
    static constexpr int kUnarmed = 0;

    virtual ~FighterAnimation() = default;
    virtual void StartAction(const std::string& action) = 0;
    virtual void StartAttack(const FighterAttackRequest& request) = 0;
    virtual void StartSwitch(const FighterSwitchRequest& request) = 0;
    // "Knockback" or "GetHit" with the hit's request; a kit without hits just starts the action.
    virtual void StartHit(const std::string& action, const FighterHitRequest&) { StartAction(action); }
    virtual void EndAction(const std::string& action) = 0;
    virtual bool CanStartAction(const std::string& action) const = 0;
    virtual void SetMoveInput(engine::Vector3 input) = 0;
    virtual void StopMovement() = 0;  // the movement controller's velocity
    virtual void SetAnimationSpeed(float speed) = 0;
    virtual void SetStrafing(bool strafing) = 0;
    virtual int RightWeapon() const = 0;
    virtual int LeftWeapon() const = 0;
    virtual void SetTwoHandedSword(engine::GameObject* sword) = 0;
    virtual void SetHandIK(bool on) = 0;
    virtual void SetActionInteger(int value) = 0;  // the dance's "Action"
    // The range the kit draws a plain attack's number from (never the previous number twice).
    virtual void SetPlainAttackRange(std::pair<int, int> range) = 0;
};
