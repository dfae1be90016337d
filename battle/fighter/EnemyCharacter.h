#pragma once
// The enemy's mind: on an enemy fighter, instead of the buttons. In BATTLE it alternates a wait
// of scaled battle time with one decision, which calls exactly one of the fighter's actions:
//
//   boss level (level % 10 == 0) or a creature   plain attack
//   otherwise, by action level (0 on several-enemies fighters, else how many of 6, 11, 16 the
//   level exceeds) and the distance d from the player to the enemy nearest it (world units;
//   0 when this enemy is not that nearest one):
//     jump attack    level >= 1, 700 < d < 1400, a draw from [0, 10] <= 3 (strong 3.5)
//     spin attack    level >= 2, a draw from [0, 10] <= 3 (strong 3.5)
//     special attack level 3, d > 1000, reached only when the spin draw failed, <= 1 (strong 1.5)
//     plain attack   an integer from 0 to 9 <= 8 (strong 6); a throw otherwise
// Each draw is made only when its step is reached. Waits: the first one [1, 2] s; after each
// decision [3, 5] s, a strong enemy's [2, 3] s. When a wait ends the fighter goes back to idle
// and the next decision follows at once. A fighter that cannot act ignores the call; the wait
// runs all the same. Enemies never guard.
#include "engine/Component.h"
#include "engine/Object.h"

class CharacterScript;

class EnemyCharacter : public engine::Component {
    ENGINE_COMPONENT(EnemyCharacter)
public:
    enum class Choice { ATTACK, THROW, JUMP_ATTACK, SPIN_ATTACK, SPECIAL_ATTACK };
    static constexpr float JUMP_MIN_DISTANCE = 700.0f, JUMP_MAX_DISTANCE = 1400.0f, SPECIAL_MIN_DISTANCE = 1000.0f;

    engine::Ref<CharacterScript> chara;
    bool isAction = true;
    float countTime = 0;
    float randomTime = 0;
    bool isStrong = false;

    // Before the fighter's own Init: marks it an enemy and draws the first wait. A second call
    // (an enemy kept for a later area) redraws only the wait and the strength.
    void Init(bool _isStrong);
    void Update() override;
    // One decision; `_offset` divides the bounds of the wait it draws.
    void Attack(float _offset);

    static int ActionLevel(int level, bool multiEnemies);
    // The decision's choice, drawing from the shared random source step by step.
    static Choice Decide(int level, bool creature, bool multiEnemies, bool strong, float distance);
};
