/*
 * Shifts the body's transform on each physics step of contact instead of pushing it, so mass and
 * friction don't change the carry: a 0.02 s step moves it 0.12.
 */
#include "battle/gimmicks/RoadScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void RoadScript::OnCollisionStay2D(const engine::Collision2D& c) {
    if (!c.rigidbody || !c.rigidbody->gameObject()->CompareTag("Player")) return;
    engine::Transform* t = c.rigidbody->transform();
    const engine::Vector3 p = t->localPosition();
    t->set_localPosition({p.x - SPEED * engine::Time::fixedDeltaTime(), p.y, p.z});
}
