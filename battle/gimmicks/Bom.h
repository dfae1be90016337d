#pragma once
// A bomb of the stage's bomb gimmick. The first strike of a sword, hilt, weapon, thrown weapon,
// shot, crane hook or powered-suit fist sets it off: its blast (explosionPrefab) appears where it
// stands, on the stage, and the bomb is gone 0.1 s later. Strikes after the first, in the same
// step included, do nothing; so does every strike while the battle's bonus roulette is up. Its
// kind decides the blast's width and look and how hard the blast pushes a fighter
// (CharacterScript::KnockbackImpulse).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"

namespace engine {
class Collider2D;
}

class Bom : public engine::Component {
    ENGINE_COMPONENT(Bom)
public:
    enum class BOM : int { BARREL = 0, DRUM = 1, POLYTANK = 2, GASCYLINDER_LARGE = 3, GASCYLINDER_SMALL = 4 };
    static constexpr int BOM_NUM = 5;
    static constexpr float DELETE_DELAY = 0.1f;

    // Set in the template.
    BOM bom = BOM::BARREL;
    engine::Ref<engine::GameObject> explosionPrefab;

    bool deleteFlg = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    // The tags of everything that sets a bomb off.
    static bool IsHitter(const engine::GameObject* go);
};
