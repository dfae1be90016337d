/*
 * Gives shots their shared steps: straight flight, ageing, sound and the test for an opponent's
 * body. Each Update here flies first and ages second, so a shot still moves in the frame that ends
 * it. SPEED and LIFE_TIME are static, so a subclass needs its own Update to use its own values.
 */
#include "battle/weapons/BulletScript.h"

#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "presentation/AudioManager.h"

void BulletScript::Fly(float speed) { transform()->Translate({speed * engine::Time::deltaTime(), 0, 0}); }

bool BulletScript::Expire(float life) {
    lifeTime += engine::Time::deltaTime();
    if (lifeTime <= life) return false;
    engine::Destroy(gameObject());
    return true;
}

void BulletScript::PlaySe(int seIndex) {
    if (AudioManager* audio = AudioManager::Find()) audio->SePlay(static_cast<AudioManager::SE_INDEX>(seIndex));
}

bool BulletScript::IsOpponentBody(const engine::Collider2D* other) const {
    if (!other || !other->CompareTag(CHARACTER_TAG)) return false;
    // Without a sword or its fighter there is no owner to spare, so a tagged part of any fighter
    // counts as an opponent.
    const CharacterScript* owner = Sword ? Sword->Chara.get() : nullptr;
    return !owner || other->GetComponentInParent<CharacterScript>() != owner;
}

void BulletScript::Update() {
    Fly(SPEED);
    Expire(LIFE_TIME);
}

void BulletScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsOpponentBody(other)) engine::Destroy(gameObject());
}

void BulletBowScript::Update() {
    Fly(SPEED);
    Expire(LIFE_TIME);
}

void BulletLaserScript::Update() {
    Fly(SPEED);
    Expire(LIFE_TIME);
}

void BulletFireScript::Update() {
    Fly(SPEED);
    Expire(LIFE_TIME);
}
