#pragma once
// The blast of a bomb: an object tagged "Explosion" whose trigger knocks back the fighter body
// parts it touches (CharacterCollider), by the kind of the bomb that made it. The trigger is a
// band 2000 of its units tall over the whole stage, as wide as the kind's colliderSize. It wakes
// 0.1 s after the blast appears and sleeps 0.3 s later, or at once when it reaches a fighter's
// body part (every part it reaches in that step is still knocked back); the blast object goes
// 9.4 s after it appeared, when its smoke has cleared.
#include <vector>

#include "battle/gimmicks/Bom.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class BoxCollider2D;
class Collider2D;
}  // namespace engine

class GimmickExplosion : public engine::Component {
    ENGINE_COMPONENT(GimmickExplosion)
public:
    static constexpr float COLLIDER_HEIGHT = 2000.0f;
    static constexpr float WAKE_TIME = 0.1f, LIVE_TIME = 0.3f, CLEAR_TIME = 9.0f;

    // Set in the template, one entry per kind.
    std::vector<engine::Ref<engine::GameObject>> explosionEffect;
    std::vector<float> colliderSize;
    engine::Ref<engine::BoxCollider2D> collider;

    Bom::BOM bom = Bom::BOM::BARREL;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void SetBom(Bom::BOM _bom);
};
