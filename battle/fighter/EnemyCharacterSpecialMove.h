#pragma once
// Added to each enemy the special move blows away: it records the bonus panel on which the enemy
// comes to rest (the first time it sits still, under 1 unit/s, inside a trigger), and goes limp
// when it hits something solid. A fallen fighter drops through floors; a blown one keeps its body
// solid so that the panels catch it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

class CharacterScript;

class EnemyCharacterSpecialMove : public engine::Component {
    ENGINE_COMPONENT(EnemyCharacterSpecialMove)
public:
    static constexpr const char* TAG_BONUS_0 = "Bonus_0";
    static constexpr const char* TAG_BONUS_1 = "Bonus_1";
    static constexpr const char* TAG_BONUS_2 = "Bonus_2";
    static constexpr const char* TAG_BONUS_3 = "Bonus_3";
    static constexpr const char* TAG_BONUS_4 = "Bonus_4";
    static constexpr float REST_SPEED = 1.0f;

    engine::Ref<CharacterScript> chara;
    std::vector<engine::Ref<engine::Collider2D>> bodyColliders;  // the fighter's solid colliders
    // The landing has been recorded, and on which panel (0 when none).
    bool IsBonusEnd = false;
    int HitBonusNo = 0;

    void Awake() override;
    void FixedUpdate() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    // The panel number of a tag, -1 for any other tag.
    static int PanelOf(const std::string& tag);
};
