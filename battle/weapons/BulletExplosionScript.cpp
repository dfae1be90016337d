/*
 * Waits hidden for an opponent's body, then shows its effect once and removes itself; Update
 * applies the lifetime through Expire.
 */
#include "battle/weapons/BulletExplosionScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/ParticleSystem.h"

void BulletExplosionScript::Awake() {
    if (explosionEffect) explosionEffect->SetActive(false);
}

void BulletExplosionScript::Update() { Expire(LIFE_TIME); }

void BulletExplosionScript::OnTriggerEnter2D(engine::Collider2D* other) {
    // Several fighters (or parts) can be reported in the same step: the blast shows once.
    if (blasted || !IsOpponentBody(other)) return;
    // This flag turns away later contacts even when no collider is set.
    blasted = true;
    if (collider) collider->set_enabled(false);
    if (explosionEffect) {
        explosionEffect->SetActive(true);
        for (auto* ps : explosionEffect->GetComponentsInChildren<engine::ParticleSystem>()) ps->Play(false);
    }
    StartRoutine(_Destroy());
}

engine::Routine BulletExplosionScript::_Destroy() {
    // The wait suspends only this routine, leaving the effect time to play before the whole object
    // is destroyed.
    co_await engine::WaitForSeconds(SHOWN_TIME);
    engine::Destroy(gameObject());
}
