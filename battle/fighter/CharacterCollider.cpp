/*
 * Decides what happens to a fighter when something enters the trigger of one of its body parts.
 * OnTriggerEnter2D passes the object to Contact, which handles blasts and trampolines by tag, then
 * has OwnerSwordOf trace a hitter to its sword and so to the attacking fighter. Once the checks
 * that drop a contact are passed, the attacker's state and the sword's HitCount slot choose
 * between a real hit and mere counting. The victim's parts share that slot, so one part's contact
 * affects the next.
 */
#include "battle/fighter/CharacterCollider.h"

#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/gimmicks/GimmickExplosion.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/IronBallCraneScript.h"
#include "battle/weapons/PoweredSuitScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/DelayTween.h"
#include "framework/GameSaveData.h"
#include "framework/VibrationManager.h"

namespace {
using State = CharacterScript::StateType;

// These tags reach their sword through the parent transform, those in kCarriedHitters through
// their own component. A new carried tag therefore also needs a branch in OwnerSwordOf, or its
// contacts end as hitters without a fighter.
constexpr const char* kChildHitters[] = {"Drawing", "SwordHilt", "Weapon", "WeaponThrow"};
constexpr const char* kCarriedHitters[] = {"Bullet", "IronBallCrane", "PoweredSuit"};

const char* PartText(CharacterCollider::PartsType p) {
    using P = CharacterCollider::PartsType;
    switch (p) {
        case P::HEAD: return "の「頭」にヒット";
        case P::CHEST: return "の「胸」にヒット";
        case P::WAIST: return "の「腰」にヒット";
        case P::THIGH: return "の「太もも」にヒット";
        case P::SHIN: return "の「脛」にヒット";
        case P::FOOT: return "の「足」にヒット";
        case P::ARM: return "の「腕」にヒット";
        case P::NONE: break;
    }
    return nullptr;
}
}  // namespace

bool CharacterCollider::IsHitterTag(const engine::GameObject* go) {
    for (const char* tag : kChildHitters)
        if (go->CompareTag(tag)) return true;
    for (const char* tag : kCarriedHitters)
        if (go->CompareTag(tag)) return true;
    return false;
}

SwordScript* CharacterCollider::OwnerSwordOf(engine::GameObject* hitter, bool* thrown) {
    // Cleared first so that each exit leaves a defined value. Only "WeaponThrow" sets it, so a
    // guarded bullet still recoils its shooter.
    if (thrown) *thrown = false;
    if (!hitter) return nullptr;
    for (const char* tag : kChildHitters)
        if (hitter->CompareTag(tag)) {
            if (thrown) *thrown = hitter->CompareTag("WeaponThrow");
            engine::Transform* parent = hitter->transform()->parent();
            return parent ? parent->gameObject()->GetComponent<SwordScript>() : nullptr;
        }
    if (hitter->CompareTag("Bullet")) {
        auto* shot = hitter->GetComponent<BulletScript>();
        return shot ? shot->Sword.get() : nullptr;
    }
    if (hitter->CompareTag("IronBallCrane")) {
        auto* hook = hitter->GetComponent<IronBallCraneScript>();
        return hook ? hook->Sword.get() : nullptr;
    }
    if (hitter->CompareTag("PoweredSuit")) {
        auto* fist = hitter->GetComponent<PoweredSuitScript>();
        return fist ? fist->Sword.get() : nullptr;
    }
    return nullptr;
}

void CharacterCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (other) Contact(other->gameObject());
}

void CharacterCollider::Contact(engine::GameObject* other) {
    CharacterScript* victim = chara.get();
    if (!victim || !other) return;
    if (const MainScene* battle = MainScene::instance.get(); battle && battle->IsBonusRoulette) return;

    if (other->CompareTag("Explosion")) {
        const auto* blast = other->GetComponent<GimmickExplosion>();
        // A blast object without the component counts as a barrel, which pushes a non-boss with
        // 2200.
        victim->Damage(false, true, blast ? blast->bom : Bom::BOM::BARREL);
    }
    if (other->CompareTag("Trampoline")) victim->Trampoline(other);
    if (!IsHitterTag(other)) return;

    bool thrown = false;
    SwordScript* sword = OwnerSwordOf(other, &thrown);
    CharacterScript* attacker = sword ? sword->Chara.get() : nullptr;
    if (!attacker) {
        // A hitter whose fighter is gone (or was never set) strikes nobody.
        engine::Log::Warning("Hit by " + other->name() + " with no fighter behind it: ignored");
        return;
    }
    if (attacker == victim) {
        engine::Log::Info("自分と当たった");
        return;
    }
    if (victim->IsFallRightBefore) {
        engine::Log::Info("手前に落ちてるから当たらない");
        return;
    }
    const int slot = victim->EnemyNo;
    // EnemyNo is used as an index into HitCount, so it is checked before the first access; with
    // three counters only 0 to 2 would pass.
    if (slot < 0 || slot >= static_cast<int>(sword->HitCount.size())) {
        engine::Log::Error("Hit on a fighter numbered " + std::to_string(slot) + ", outside the sword's counters: ignored");
        return;
    }

    const State a = attacker->State;
    if ((a == State::ATTACK || a == State::IDLE || a == State::JUMP) && sword->HitCount[static_cast<size_t>(slot)] <= 0) {
        if (victim->State == State::DEFENSE) {
            victim->DefenseKnockback();
            victim->DefenseSE();
            // The callback tests this Ref when it fires, so a fighter destroyed within the half
            // second is skipped.
            engine::Ref<CharacterScript> guard = victim;
            engine::DelayTween::DelayedCall(victim->gameObject(), 0.5f, [guard] {
                if (guard) guard->Idle();
            });
            if (!thrown) attacker->Damage(false, false, Bom::BOM::BARREL);
        } else {
            if (victim->IsAtEdge())
                victim->BlowOff();
            else
                victim->Damage(thrown, false, Bom::BOM::BARREL);
            // Has to follow the choice above: DamageSE picks its sound by IsBlowOff, which BlowOff
            // has just set.
            victim->DamageSE();
            if (const char* text = PartText(parts)) engine::Log::Info(gameObject()->name() + text);
            ++victim->DamageCount;
        }
        victim->PlayHitEffect(transform()->position());
        if (GameSaveData::IsPlayVibe()) VibrationManager::Vibration(-1, 1, true);
        sword->SetActiveCollider(false);
    }
    // Reached even when the attacker's state ruled the hit out, so that contact also uses up the
    // swing's hit on this victim. If a swing touches two parts, the first finds 0 and leaves 1,
    // and the second finds 1 and only raises it to 2. The early returns above leave the slot
    // alone.
    ++sword->HitCount[static_cast<size_t>(slot)];
}
