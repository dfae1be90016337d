/*
 * Flies two kinds of shot and turns the first contact with an opponent into a blast. Update moves
 * and ages the shot, while the trigger handler sets burst and then calls the static step that both
 * classes share. Setting burst first makes later contacts of the same shot return early.
 */
#include "battle/weapons/BulletRocketScript.h"

#include "battle/weapons/BulletExplosionScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "presentation/AudioManager.h"

void BulletRocketScript::Burst(BulletScript& shot, BulletExplosionScript* explosion, engine::BoxCollider2D* collider) {
    if (explosion) {
        // Built free-standing in the template's pose, then put beside the shot.
        engine::GameObject* copy = engine::Instantiate(explosion->gameObject());
        copy->transform()->set_position(shot.transform()->position());
        if (auto* blast = copy->GetComponent<BulletExplosionScript>()) blast->Sword = shot.Sword;
        copy->transform()->SetParent(shot.transform()->parent(), true);
        // Switched on last, when position, sword and parent are already in place.
        copy->SetActive(true);
    }
    if (collider) collider->set_enabled(false);
    engine::Destroy(shot.gameObject());
}

void BulletRocketScript::Update() {
    Fly(SPEED);
    // At 5,000 units a second for 2 s, a rocket that meets nobody covers about 10,000 units.
    Expire(LIFE_TIME);
}

void BulletRocketScript::OnTriggerEnter2D(engine::Collider2D* other) {
    // Head and chest in one step are one burst.
    if (burst || !IsOpponentBody(other)) return;
    burst = true;
    PlaySe(static_cast<int>(AudioManager::SE_INDEX::EXPLODE));
    Burst(*this, explosionEffect.get(), collider.get());
}

void BulletTank::Update() {
    Fly(SPEED);
    Expire(LIFE_TIME);
}

void BulletTank::OnTriggerEnter2D(engine::Collider2D* other) {
    if (burst || !IsOpponentBody(other)) return;
    burst = true;
    BulletRocketScript::Burst(*this, explosionEffect.get(), collider.get());
}
