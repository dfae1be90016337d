#pragma once
// A vehicle that charges: the scooter and the car, which are their fighter's body. An attack
// switches the ramming collider on and pushes the fighter's body forward with a steady force
// every frame until the ramming collider meets an opponent (it does not stop at the platform's
// edge); the contact ends the charge with a rebound back and up.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Rigidbody2D;
}
class BulletElectricScooterScript;
class SwordScript;
class WeaponScript;

class ElectricScooterScript : public engine::Component {
    ENGINE_COMPONENT(ElectricScooterScript)
public:
    static constexpr float MOVE_FORCE = 10000.0f;
    static constexpr float HIT_BACK_IMPULSE = 1200.0f, HIT_UP_IMPULSE = 1100.0f;

    engine::Ref<engine::Rigidbody2D> rigid;
    engine::Ref<BulletElectricScooterScript> bullet;  // template: the ramming collider
    engine::Ref<SwordScript> Sword;
    engine::Ref<WeaponScript> weaponScript;
    bool moveFlg = false;

    void Start() override;
    void Update() override;
    void Attack(WeaponScript* _weaponScript, SwordScript* _swordScript);
    void Hit();
};
