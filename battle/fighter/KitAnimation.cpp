/*
 * Translates the fighter's animation calls into those of the action kit. Requests are copied field
 * by field into the engine's own request types and started under the matching action, while the
 * other setters write straight to the kit or one of its parts. Each method tests the kit, and the
 * part it needs, on every call, so a missing one turns the call into a no-op or a default answer.
 */
#include "battle/fighter/KitAnimation.h"

#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/MovementController.h"
#include "engine/animation/WeaponController.h"

void KitAnimation::StartAction(const std::string& action) {
    if (kit_) kit_->StartAction(action);
}

void KitAnimation::StartAttack(const FighterAttackRequest& r) {
    if (!kit_) return;
    engine::AttackRequest request;
    request.type = r.type;
    request.side = r.side;
    // Passed on unchanged, including -1, which leaves the numbering to the kit.
    request.number = r.number;
    kit_->StartAction(engine::ActionController::ATTACK, request);
}

void KitAnimation::StartSwitch(const FighterSwitchRequest& r) {
    if (!kit_) return;
    engine::SwitchRequest request;
    request.type = r.type;
    request.side = r.side;
    request.leftWeapon = r.leftWeapon;
    request.rightWeapon = r.rightWeapon;
    kit_->StartAction(engine::ActionController::SWITCH_WEAPON, request);
}

void KitAnimation::StartHit(const std::string& action, const FighterHitRequest& r) {
    if (!kit_) return;
    engine::HitRequest request;
    request.number = r.number;
    request.direction = r.direction;
    request.force = r.force;
    request.variableForce = r.variableForce;
    request.relative = r.relative;
    kit_->StartAction(action, request);
}

void KitAnimation::EndAction(const std::string& action) {
    if (kit_) kit_->EndAction(action);
}

// Without a kit the answer is yes, so a caller that reads a refusal as "busy" never finds the
// fighter busy.
bool KitAnimation::CanStartAction(const std::string& action) const { return !kit_ || kit_->CanStartAction(action); }

void KitAnimation::SetMoveInput(engine::Vector3 input) {
    if (kit_) kit_->moveInput = input;
}

void KitAnimation::StopMovement() {
    // Only the velocity is cleared; moveInput keeps its last value.
    if (kit_ && kit_->movementController) kit_->movementController->currentVelocity = {};
}

void KitAnimation::SetAnimationSpeed(float speed) {
    if (!kit_) return;
    kit_->animationSpeed = speed;
    // The speed lives in two places, and both must change together; the kit's copy is kept even
    // when there is no animator.
    if (kit_->animator) kit_->animator->speed = speed;
}

void KitAnimation::SetStrafing(bool strafing) {
    if (kit_) kit_->isStrafing = strafing;
}

int KitAnimation::RightWeapon() const { return kit_ ? kit_->rightWeapon : kUnarmed; }
int KitAnimation::LeftWeapon() const { return kit_ ? kit_->leftWeapon : kUnarmed; }

void KitAnimation::SetTwoHandedSword(engine::GameObject* sword) {
    if (kit_ && kit_->weaponController) kit_->weaponController->twoHandedSword = sword;
}

void KitAnimation::SetHandIK(bool on) {
    if (kit_ && kit_->handIK) kit_->handIK->set_enabled(on);
}

void KitAnimation::SetActionInteger(int value) {
    if (kit_ && kit_->animator) kit_->animator->SetInteger("Action", value);
}

void KitAnimation::SetPlainAttackRange(std::pair<int, int> range) {
    // The range is captured by value because the stored function outlives this call, and a
    // reference to the parameter would dangle. A later call replaces the function, and with it the
    // range.
    if (kit_) kit_->plainAttackNumbers = [range] { return range; };
}
