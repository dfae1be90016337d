/*
 * Flies a blade that plays a sound on contact and spins bulletObj rather than its own transform,
 * whose x axis steers the flight.
 */
#include "battle/weapons/BulletSawScript.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "presentation/AudioManager.h"

void BulletSawScript::Update() {
    Fly(SPEED);
    if (bulletObj) bulletObj->transform()->Rotate({0, SPIN_PER_FRAME, 0});
    Expire(LIFE_TIME);
}

void BulletSawScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsOpponentBody(other)) PlaySe(static_cast<int>(AudioManager::SE_INDEX::ATTACK_HIT_5));
}
