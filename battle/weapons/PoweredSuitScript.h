#pragma once
// One fist of the powered suit: it sits on the fist's striking collider (tag "PoweredSuit"),
// which is on for 0.5 s from each punch (a new punch restarts the time). The hit rule charges
// what it strikes to `Sword`, set by the weapon just before the punch.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class BoxCollider2D;
}
class SwordScript;

class PoweredSuitScript : public engine::Component {
    ENGINE_COMPONENT(PoweredSuitScript)
public:
    static constexpr float PUNCH_TIME = 0.5f;
    static constexpr const char* TAG = "PoweredSuit";

    engine::Ref<engine::BoxCollider2D> collider;  // template
    engine::Ref<SwordScript> Sword;
    float lifeTime = 0;
    bool isAttack = false;

    void Awake() override;
    void Update() override;
    void Attack();
};
