#pragma once
// Water on a battle template: a fighter's body collider ("MyCollider") entering it leaves a
// splash just below where it went in. Weapons, shots and anything else are ignored.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
class ParticleSystem;
}  // namespace engine

class WaterScript : public engine::Component {
    ENGINE_COMPONENT(WaterScript)
public:
    static constexpr const char* BODY_COLLIDER_NAME = "MyCollider";
    static constexpr float SPLASH_DROP = 0.2f;
    static constexpr float SPLASH_LIFE = 3.0f;  // the copy goes once it has played

    engine::Ref<engine::ParticleSystem> splashEffect;  // template

    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
