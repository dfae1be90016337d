/*
 * Adapts the engine's ActionController to the FighterAnimation interface, so that code using the
 * interface needs none of the kit's types. The adapter keeps no animation state of its own:
 * commands go on to the kit, and queries read the kit's current values.
 */
#pragma once
// The fighter's needs of the animation kit, answered by the kit's components on its object
// (ActionController, with its Animator, WeaponController, MovementController and HandIK).
#include "battle/fighter/FighterAnimation.h"
#include "engine/Object.h"
#include "engine/animation/ActionController.h"

class KitAnimation final : public FighterAnimation {
public:
    // A null kit is accepted, since the methods test it before use.
    explicit KitAnimation(engine::ActionController* kit) : kit_(kit) {}

    void StartAction(const std::string& action) override;
    void StartAttack(const FighterAttackRequest& request) override;
    void StartSwitch(const FighterSwitchRequest& request) override;
    // Hands the hit's details to the kit, where the inherited version would start the action
    // without them.
    void StartHit(const std::string& action, const FighterHitRequest& request) override;
    void EndAction(const std::string& action) override;
    bool CanStartAction(const std::string& action) const override;
    void SetMoveInput(engine::Vector3 input) override;
    void StopMovement() override;
    void SetAnimationSpeed(float speed) override;
    void SetStrafing(bool strafing) override;
    int RightWeapon() const override;
    int LeftWeapon() const override;
    void SetTwoHandedSword(engine::GameObject* sword) override;
    void SetHandIK(bool on) override;
    void SetActionInteger(int value) override;
    void SetPlainAttackRange(std::pair<int, int> range) override;

private:
    engine::Ref<engine::ActionController> kit_;
};
