/*
 * Sets up a fighter's physics so that a repeated call reuses the rigid body, the child and the
 * capsule it finds, and only writes their values again.
 */
#include "battle/scene/BattleFrame.h"

#include <memory>

#include "engine/GameObject.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PhysicsMaterial2D.h"
#include "engine/physics/Rigidbody2D.h"

engine::Rigidbody2D* BattleFrame::AddFighterBody(engine::GameObject* fighter) {
    auto* body = fighter->GetComponent<engine::Rigidbody2D>();
    if (!body) body = fighter->AddComponent<engine::Rigidbody2D>();
    body->set_bodyType(engine::RigidbodyType2D::Dynamic);
    body->set_mass(kFighterMass);
    // The battle scale 75 becomes 75 x 9.81 / 981 = 0.75 for the body.
    body->set_gravityScale(BodyGravityScale(kFighterGravityScale));
    body->set_freezeRotation(true);
    engine::GameObject* colliderGo = nullptr;
    if (engine::Transform* t = fighter->transform()->Find("MyCollider")) colliderGo = t->gameObject();
    if (!colliderGo) colliderGo = engine::GameObject::Create("MyCollider", fighter->transform());
    auto* capsule = colliderGo->GetComponent<engine::CapsuleCollider2D>();
    if (!capsule) capsule = colliderGo->AddComponent<engine::CapsuleCollider2D>();
    capsule->set_size({kFighterBodyWidth, kFighterBodyHeight});
    // Raised by half its height, the capsule spans 0 to 1.9 above the feet.
    capsule->set_offset({0, kFighterBodyHeight / 2});
    // One material serves all fighters, so changing it later would change every one.
    static const auto material = std::make_shared<engine::PhysicsMaterial2D>(kFighterFriction, 0.0f);
    capsule->set_sharedMaterial(material);
    return body;
}
