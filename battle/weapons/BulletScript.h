#pragma once
// A shot: it flies by itself along its own x axis (the weapon turns it to the shot direction as
// it fires), lives for a fixed time and reacts to touching a fighter's body-part trigger (tag
// "Character"). The damage itself is the hit rule's, on the fighter's side: it finds the
// attacker through `Sword`. Subclasses replace both steps and never call the base's.
//
//   class                  speed (world units/s)  life   on touching a fighter
//   BulletScript           20,000                 1 s    destroyed
//   BulletBowScript        20,000                 2 s    flies on
//   BulletLaserScript      20,000                 2 s    flies on
//   BulletFireScript        3,000                 2 s    flies on
//   BulletTank             10,000                 2 s    leaves an explosion, destroyed
//   BulletRocketScript      5,000                 2 s    EXPLODE, leaves an explosion, destroyed
//   BulletSawScript         6,000                 2 s    ATTACK_HIT_5, flies on (blade spins 10 deg a frame)
//   BulletExplosionScript   still                 10 s   blast shown once, destroyed 5 s later
//   BulletElectricScooterScript  still, never expires; on overlap: ATTACK_HIT_2 and the scooter's rebound
//
// A shot never reacts to its own fighter's body: the hit rule would ignore that contact anyway,
// and a shot fired from inside a vehicle's body must not end there.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
}
class SwordScript;

class BulletScript : public engine::Component {
    ENGINE_COMPONENT(BulletScript)
public:
    static constexpr float SPEED = 20000.0f;
    static constexpr float LIFE_TIME = 1.0f;
    static constexpr const char* CHARACTER_TAG = "Character";

    // Set by the weapon at the shot (and by a rocket or shell for its explosion).
    engine::Ref<SwordScript> Sword;
    engine::Vector3 GunVector;
    float lifeTime = 0;

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    // True for a fighter's body part that is not the shooter's own.
    bool IsOpponentBody(const engine::Collider2D* other) const;

protected:
    // Moves by speed x frame time along its own x, in world units.
    void Fly(float speed);
    // Adds the frame time to lifeTime and destroys the shot once it is above `life`; true then.
    bool Expire(float life);
    // The sound through the audio manager, which outlives the shot.
    static void PlaySe(int seIndex);
};

// Straight shots that pass through fighters: arrows, laser shots and flames. They differ only
// in speed; what they hit is still counted once per victim and swing by the hit rule.
class BulletBowScript : public BulletScript {
    ENGINE_COMPONENT(BulletBowScript)
public:
    static constexpr float SPEED = 20000.0f, LIFE_TIME = 2.0f;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D*) override {}
};

class BulletLaserScript : public BulletScript {
    ENGINE_COMPONENT(BulletLaserScript)
public:
    static constexpr float SPEED = 20000.0f, LIFE_TIME = 2.0f;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D*) override {}
};

class BulletFireScript : public BulletScript {
    ENGINE_COMPONENT(BulletFireScript)
public:
    static constexpr float SPEED = 3000.0f, LIFE_TIME = 2.0f;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D*) override {}
};
