/*
 * Pushes the parent transform's body from Attack until Hit. moveFlg carries that state between
 * them: Update adds force only while it is set. Start and Attack both look up the body, and
 * without one Update does nothing.
 */
#include "battle/weapons/ElectricScooterScript.h"

#include "battle/WeaponScript.h"
#include "battle/weapons/BulletElectricScooterScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Rigidbody2D.h"

namespace {
engine::Rigidbody2D* ParentBody(const engine::Component& c) {
    engine::Transform* parent = c.transform()->parent();
    return parent ? parent->GetComponent<engine::Rigidbody2D>() : nullptr;
}
}  // namespace

void ElectricScooterScript::Start() {
    if (auto* body = ParentBody(*this)) rigid = body;
    if (bullet) bullet->ColliderEnable(false);
}

void ElectricScooterScript::Attack(WeaponScript* _weaponScript, SwordScript* _swordScript) {
    weaponScript = _weaponScript;
    Sword = _swordScript;
    // A vehicle shown from the start (an enemy's) first met its fighter's body after Start.
    if (!rigid) rigid = ParentBody(*this);
    if (bullet) {
        // The sword goes in before the collider comes on, so the first contact already has its
        // owner.
        bullet->Sword = _swordScript;
        bullet->ColliderEnable(true);
    }
    moveFlg = true;
}

void ElectricScooterScript::Update() {
    if (!moveFlg || !rigid) return;
    engine::Transform* parent = transform()->parent();
    if (!parent) return;
    const engine::Vector3 f = parent->forward();
    // Dropping z and normalizing gives the full force even when the parent's forward leans out of
    // the plane: (0.6, 0, 0.8) becomes (1, 0).
    const engine::Vector2 way = engine::Vector2{f.x, f.y}.normalized();
    rigid->AddForce(way * MOVE_FORCE);
}

void ElectricScooterScript::Hit() {
    moveFlg = false;
    engine::Transform* parent = transform()->parent();
    if (rigid && parent) {
        // Clearing the charge speed first makes the rebound the same however fast the body was
        // going.
        rigid->set_velocity({});
        const engine::Vector3 back = -parent->forward() * HIT_BACK_IMPULSE;
        const engine::Vector3 up = parent->up() * HIT_UP_IMPULSE;
        rigid->AddForce({back.x, back.y}, engine::ForceMode2D::Impulse);
        rigid->AddForce({up.x, up.y}, engine::ForceMode2D::Impulse);
    }
    if (bullet) bullet->ColliderEnable(false);
}
