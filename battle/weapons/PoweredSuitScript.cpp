/*
 * Holds a collider open for a timed window: Attack opens it and zeroes lifeTime, and Update adds
 * frame time until it passes PUNCH_TIME.
 */
#include "battle/weapons/PoweredSuitScript.h"

#include "engine/Engine.h"
#include "engine/physics/BoxCollider2D.h"

void PoweredSuitScript::Awake() {
    if (collider) collider->set_enabled(false);
}

void PoweredSuitScript::Attack() {
    isAttack = true;
    lifeTime = 0;
    if (collider) collider->set_enabled(true);
}

void PoweredSuitScript::Update() {
    if (!isAttack) return;
    lifeTime += engine::Time::deltaTime();
    if (lifeTime <= PUNCH_TIME) return;
    if (collider) collider->set_enabled(false);
    isAttack = false;
}
