#pragma once
// The ramming collider at the front of a scooter or car: part of the vehicle's model, never
// moving or expiring by itself. It is on only during a charge; while it overlaps an opponent's
// body it rings and ends the charge with the vehicle's rebound, which switches it off again, so
// one contact gives one rebound.
#include "battle/weapons/BulletScript.h"

namespace engine {
class BoxCollider2D;
}
class ElectricScooterScript;

class BulletElectricScooterScript : public BulletScript {
    ENGINE_COMPONENT(BulletElectricScooterScript)
public:
    // Set in the template.
    engine::Ref<ElectricScooterScript> electricScooterScript;
    engine::Ref<engine::BoxCollider2D> collider;

    void ColliderEnable(bool _flg);
    void Update() override {}
    void OnTriggerEnter2D(engine::Collider2D*) override {}
    void OnTriggerStay2D(engine::Collider2D* other) override;
};
