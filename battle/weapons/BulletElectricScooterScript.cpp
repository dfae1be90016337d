#include "battle/weapons/BulletElectricScooterScript.h"

#include "battle/weapons/ElectricScooterScript.h"
#include "engine/physics/BoxCollider2D.h"
#include "presentation/AudioManager.h"

void BulletElectricScooterScript::ColliderEnable(bool _flg) {
    if (collider) collider->set_enabled(_flg);
}

void BulletElectricScooterScript::OnTriggerStay2D(engine::Collider2D* other) {
    // A batch can still report the overlap after the rebound switched the collider off.
    if (!collider || !collider->enabled() || !IsOpponentBody(other)) return;
    PlaySe(static_cast<int>(AudioManager::SE_INDEX::ATTACK_HIT_2));
    if (electricScooterScript) electricScooterScript->Hit();
}
