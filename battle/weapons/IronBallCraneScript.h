#pragma once
// The crane's hook: it sits on the hook's striking collider (tag "IronBallCrane") and swings the
// hook arm about its x axis: up to 25 degrees in 0.2 s, down through -60 in 0.15 s (the strike)
// and back to 0 in 0.25 s. The collider is live only from the top of the lift to the end of the
// swing, 0.2 s to 0.6 s after the attack; the hit rule charges what it strikes to `Sword`.
// A new attack does not cancel a swing under way.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine
class SwordScript;
class WeaponScript;

class IronBallCraneScript : public engine::Component {
    ENGINE_COMPONENT(IronBallCraneScript)
public:
    static constexpr float LIFT_ANGLE = 25.0f, LIFT_TIME = 0.2f;
    static constexpr float STRIKE_ANGLE = -60.0f, STRIKE_TIME = 0.15f;
    static constexpr float RETURN_TIME = 0.25f;
    static constexpr const char* TAG = "IronBallCrane";

    // Set in the template.
    engine::Ref<engine::GameObject> hookObj;
    engine::Ref<engine::BoxCollider2D> collider2D;
    // Run-time.
    engine::Ref<SwordScript> Sword;
    engine::Ref<WeaponScript> weaponScript;

    void OnEnable() override;
    void Attack(WeaponScript* _weaponScript);
};
