/*
 * Paces the shots of several weapons. Shot stores the weapon and anchor and starts a routine,
 * which waits as its pattern asks and calls back into the weapon for each single shot. Both are
 * members, not routine arguments, so a burst still running also fires from the anchor of a newer
 * Shot, except in the dragon, which refuses one. The weapon is tested before each call, since it
 * may be gone after a wait. Models are animated on the side, by tweens, animator flags or
 * switching objects on and off.
 */
#include "battle/weapons/ShootingWeapons.h"

#include <cmath>

#include "battle/WeaponScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/tween/DelayTween.h"
#include "engine/tween/KeyTween.h"
#include "framework/GameManager.h"

namespace {

using engine::WaitForSeconds;

bool StageShown() {
    GameManager* game = GameManager::Find();
    if (!game) return false;
    const auto s = game->CurrentState();
    return s == GameManager::StateType::START || s == GameManager::StateType::BATTLE || s == GameManager::StateType::RESULT;
}

// Read once, when the object is enabled: one enabled in another state does not start to hover.
bool StartsHover() {
    GameManager* game = GameManager::Find();
    return game && game->CurrentState() == GameManager::StateType::START;
}

// The body bobs up by `height` and back, for ever.
void Hover(engine::GameObject* body, float height, float time) {
    if (!body) return;
    engine::DelayTween::MoveLocalY(body, height, time)
        .SetEase(engine::EaseType::EaseInOutQuad)
        .SetLoop(engine::LoopType::PingPong);
}

}  // namespace

// ---------------------------------------------------------------- gatling

void GatlingScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
    if (barrel)
        engine::KeyTween::RotateTo(barrel.get(), engine::KeyTween::Hash({"x", BARREL_TURN, "time", BARREL_TIME, "islocal", true,
                                                                         "easetype", engine::EaseType::EaseOutQuad}));
}

engine::Routine GatlingScript::_Shot() {
    // Waiting before firing puts the ten shots at about 0.05 to 0.5 s, inside the barrel's 0.7 s
    // spin.
    for (int i = 0; i < SHOT_NUM; ++i) {
        co_await WaitForSeconds(SHOT_INTERVAL);
        if (weaponScript) weaponScript->Gatlingshot(createAnchor.get(), shotBlur());
    }
}

// Follows game time, not the shot number. Shots 0.05 s apart move the sine by 0.5 rad, so the
// offset slides smoothly between -50 and 50, about 0.63 s a full wave.
float GatlingScript::shotBlur() { return std::sin(10.0f * engine::Time::time()) * BLUR_HEIGHT; }

// ---------------------------------------------------------------- helicopter

void HelicopterScript::OnEnable() {
    if (StartsHover() && floatObj) Hover(floatObj.get(), HOVER_HEIGHT, HOVER_TIME);
}

void HelicopterScript::Update() {
    if (!StageShown()) return;
    // At 60 frames a second this is -3000 / 60 = -50 degrees a frame.
    const float turn = ROTOR_SPEED * engine::Time::deltaTime();
    for (const auto& rotor : propellerObjs)
        if (rotor) rotor->transform()->Rotate({0, turn, 0});
}

void HelicopterScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
}

engine::Routine HelicopterScript::_Shot() {
    for (int i = 0; i < SHOT_NUM; ++i) {
        co_await WaitForSeconds(SHOT_INTERVAL);
        if (weaponScript) weaponScript->HelicopterShot(createAnchor.get());
    }
}

// ---------------------------------------------------------------- dragon

void DragonScript::SetFlags(bool idling, bool attacking) {
    // The fields are set even without an animator, because Shot relies on isAttacking to refuse a
    // second burst.
    isIdling = idling;
    isAttacking = attacking;
    if (animator) {
        animator->SetInteger(ANIM_IDLE_NAME, idling ? 1 : 0);
        animator->SetInteger(ANIM_ATTACK_NAME, attacking ? 1 : 0);
    }
}

engine::Animator* DragonScript::GetAnimator() const { return animator.get(); }

void DragonScript::ChangeAttackAnim() { SetFlags(false, true); }
void DragonScript::ChangeIdleAnim() { SetFlags(true, false); }

void DragonScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    if (isAttacking) return;
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    ChangeAttackAnim();
    StartRoutine(_Shot());
}

engine::Routine DragonScript::_Shot() {
    co_await WaitForSeconds(FIRST_WAIT);
    for (int i = 0; i < shotNum; ++i) {
        co_await WaitForSeconds(SHOT_INTERVAL);
        if (weaponScript) weaponScript->DragonAttack(createAnchor.get());
    }
    // Reached about 0.2 + 10 x 0.05 = 0.7 s after Shot; it also lets the next Shot in.
    ChangeIdleAnim();
}

// ---------------------------------------------------------------- bazooka

void BazookaScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
}

engine::Routine BazookaScript::_Shot() {
    co_await WaitForSeconds(lag);
    if (ballet) ballet->SetActive(false);
    if (weaponScript) weaponScript->Bazookashot(createAnchor.get());
    // Taking lag off keeps the whole cycle at 1.2 s: with a lag of 0.3 the rocket is hidden at 0.3
    // s and back at 1.2 s.
    co_await WaitForSeconds(RELOAD_TIME - lag);
    if (ballet) ballet->SetActive(true);
}

// ---------------------------------------------------------------- bow

void BowScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
}

engine::Routine BowScript::_Shot() {
    for (int i = 0; i < SHOT_NUM; ++i) {
        co_await WaitForSeconds(SHOT_INTERVAL);
        if (weaponScript) weaponScript->Bowshot(createAnchor.get(), shotBlur());
    }
}

// Shots 0.3 s apart are 3 rad apart, nearly half a wave, so one shot's offset is close to the
// opposite of the one before: sin 1 = 0.84 and sin 4 = -0.76 give about 17 and -15.
float BowScript::shotBlur() { return std::sin(10.0f * engine::Time::time()) * BLUR_HEIGHT; }

// ---------------------------------------------------------------- flamethrower

void FlameThrowerScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
}

engine::Routine FlameThrowerScript::_Shot() {
    for (int i = 0; i < SHOT_NUM; ++i) {
        // Twenty waits of 0.05 s make a burst of about 1 s.
        co_await WaitForSeconds(SHOT_INTERVAL);
        if (weaponScript) weaponScript->FlameThrowershot(createAnchor.get());
    }
}

// ---------------------------------------------------------------- fighter plane

void FighterPlaneScript::OnEnable() {
    if (StartsHover() && floatObj) Hover(floatObj.get(), HOVER_HEIGHT, HOVER_TIME);
}

void FighterPlaneScript::Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor) {
    weaponScript = _weaponScript;
    createAnchor = _createAnchor;
    StartRoutine(_Shot());
}

engine::Routine FighterPlaneScript::_Shot() {
    // Fires with no wait of its own first, then hides the loaded missile for RELOAD_TIME.
    if (weaponScript) weaponScript->FighterPlaneShot(createAnchor.get());
    if (ballet) ballet->SetActive(false);
    co_await WaitForSeconds(RELOAD_TIME);
    if (ballet) ballet->SetActive(true);
}
