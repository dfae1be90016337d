/*
 * Follows one blown-away enemy through the physics callbacks. Awake collects its solid capsules,
 * FixedUpdate keeps them switched on, and the first trigger contact at rest stores the result,
 * which SpecialMoveManager later reads from HitBonusNo.
 */
#include "battle/fighter/EnemyCharacterSpecialMove.h"

#include "battle/fighter/CharacterScript.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"

void EnemyCharacterSpecialMove::Awake() {
    chara = GetComponent<CharacterScript>();
    for (auto* c : gameObject()->GetComponentsInChildren<engine::CapsuleCollider2D>(true))
        if (!c->isTrigger()) bodyColliders.emplace_back(c);
}

void EnemyCharacterSpecialMove::FixedUpdate() {
    // Undoes any disabling since the last physics step; otherwise the body could fall through the
    // panels.
    for (auto& c : bodyColliders)
        if (c && !c->enabled()) c->set_enabled(true);
}

int EnemyCharacterSpecialMove::PanelOf(const std::string& tag) {
    const char* tags[] = {TAG_BONUS_0, TAG_BONUS_1, TAG_BONUS_2, TAG_BONUS_3, TAG_BONUS_4};
    for (int i = 0; i < 5; ++i)
        if (tag == tags[i]) return i;
    return -1;
}

void EnemyCharacterSpecialMove::OnTriggerStay2D(engine::Collider2D* other) {
    if (IsBonusEnd || !other || !chara || !chara->rigidbody2D) return;
    // Still too fast: nothing is recorded, and a later stay callback tests again.
    if (chara->rigidbody2D->velocity().magnitude() >= REST_SPEED) return;
    const int panel = PanelOf(other->gameObject()->tag());
    // A trigger without a panel tag also ends the watch and leaves HitBonusNo at 0, the same value
    // as the first panel.
    if (panel >= 0) HitBonusNo = panel;
    IsBonusEnd = true;
}

void EnemyCharacterSpecialMove::OnCollisionEnter2D(const engine::Collision2D&) {
    if (auto* animator = GetComponentInChildren<engine::Animator>()) animator->set_enabled(false);
}
