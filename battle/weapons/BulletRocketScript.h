#pragma once
// Shots that burst on a fighter: the rocket (and missile) and the tank shell. On touching a
// fighter each leaves one explosion at its own position, charged to the same sword, under its
// own parent, switches its collider off and is destroyed in the same frame.
#include "battle/weapons/BulletScript.h"

namespace engine {
class BoxCollider2D;
}
class BulletExplosionScript;

class BulletRocketScript : public BulletScript {
    ENGINE_COMPONENT(BulletRocketScript)
public:
    static constexpr float SPEED = 5000.0f, LIFE_TIME = 2.0f;

    // Set in the template.
    engine::Ref<BulletExplosionScript> explosionEffect;
    engine::Ref<engine::BoxCollider2D> collider;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // Leaves the explosion and ends this shot; the shared step of the rocket and the shell.
    static void Burst(BulletScript& shot, BulletExplosionScript* explosion, engine::BoxCollider2D* collider);

private:
    bool burst = false;
};

class BulletTank : public BulletScript {
    ENGINE_COMPONENT(BulletTank)
public:
    static constexpr float SPEED = 10000.0f, LIFE_TIME = 2.0f;

    engine::Ref<BulletExplosionScript> explosionEffect;
    engine::Ref<engine::BoxCollider2D> collider;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    bool burst = false;
};
