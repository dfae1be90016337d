/*
 * Answers a body's entry into the water trigger with a timed copy of the splash template, hung
 * under the water's grandparent.
 */
#include "battle/weapons/WaterScript.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"

void WaterScript::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || other->gameObject()->name() != BODY_COLLIDER_NAME || !splashEffect) return;
    engine::Transform* parent = transform()->parent();
    engine::Transform* grand = parent ? parent->parent() : nullptr;
    engine::GameObject* splash = engine::Instantiate(splashEffect->gameObject(), grand);
    splash->transform()->set_position(other->transform()->position());
    // The drop is taken in the parent's local units, so local y 1.0 becomes 0.8 and a scaled
    // parent scales the distance.
    const engine::Vector3 p = splash->transform()->localPosition();
    splash->transform()->set_localPosition({p.x, p.y - SPLASH_DROP, p.z});
    splash->SetActive(true);
    if (auto* ps = splash->GetComponent<engine::ParticleSystem>()) ps->Play();
    engine::Destroy(splash, SPLASH_LIFE);
}
