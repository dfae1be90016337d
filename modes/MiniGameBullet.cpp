/*
 * Moves a shot along the vector given to Shot, passes its balloon contacts to Hit and destroys the
 * object when its time is up. Until Shot has run, movement and contacts are ignored.
 */
#include "modes/MiniGameBullet.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "modes/MiniGameBalloon.h"

void MiniGameBullet::Shot(engine::Vector3 _vec) {
    moveVec = _vec;
    // Firing again restarts the lifetime; the earlier timer would otherwise remove the shot too
    // soon.
    if (deleteMethod) StopRoutine(deleteMethod);
    deleteMethod = StartRoutine(Delete());
    IsShot = true;
}

engine::Routine MiniGameBullet::Delete() {
    co_await engine::WaitForSeconds(LIFE_TIME);
    engine::Destroy(gameObject());
}

void MiniGameBullet::Update() {
    if (!IsShot) return;
    // The vector is not normalised, so its length scales the speed.
    transform()->set_localPosition(transform()->localPosition() + moveVec * (SPEED * engine::Time::deltaTime()));
}

void MiniGameBullet::OnTriggerEnter2D(engine::Collider2D* other) { Touch(other); }
// Stay contacts count too: one rejected as too distant on entry can come within range later.
void MiniGameBullet::OnTriggerStay2D(engine::Collider2D* other) { Touch(other); }

void MiniGameBullet::Touch(engine::Collider2D* other) {
    if (!IsShot || !other) return;
    engine::GameObject* go = other->gameObject();
    if (!go->CompareTag("Balloon")) return;
    if (engine::Vector3::Distance(transform()->position(), go->transform()->position()) > HIT_DISTANCE) return;
    // The balloon counts itself once; the shot flies on through.
    if (auto* balloon = go->GetComponent<MiniGameBalloon>()) balloon->Hit();
}
