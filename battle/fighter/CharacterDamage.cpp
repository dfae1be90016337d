// The fighter's pushes: the knockback of a hit or a blast with its lock-out, the recoil of a
// guarded hit, the blow-off near an edge, the trampoline bounce, and their sounds. A fighter
// never loses health; it is out only when one of these pushes it off the platform.
#include <vector>

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialAttack.h"
#include "battle/scene/BattleFrame.h"
#include "battle/weapons/SwordScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DelayTween.h"
#include "presentation/AudioManager.h"

namespace {
using engine::DelayTween;
using engine::Vector2;
using engine::Vector3;
using BOM = Bom::BOM;

// Depth-first search below root, which itself never matches. The stack takes the last child first,
// so if several descendants share the name, the one under the later sibling wins. Gives null for a
// null root or no match.
engine::Transform* FindDeep(engine::Transform* root, std::string_view name) {
    if (!root) return nullptr;
    std::vector<engine::Transform*> stack{root};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        if (t != root && t->gameObject()->name() == name) return t;
        for (engine::Transform* c : t->children()) stack.push_back(c);
    }
    return nullptr;
}

Vector2 Flat(Vector3 v) { return {v.x, v.y}; }

void PlaySe(AudioManager::SE_INDEX se, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(se, false, 0, volume, 1, 0);
}
}  // namespace

// The boss test comes first, so the kind of bomb makes no difference to a boss: a blast gives
// 1800, a thrown weapon 1400. For others a blast goes by bom alone, and a value outside the enum
// gives 0, which Damage takes as no push. A plain hit gives 1900, or 1200 on a createWeaponOnly
// fighter.
float CharacterScript::KnockbackImpulse(bool boss, bool createWeaponOnly, bool thrown, bool explosion, BOM bom) {
    if (boss) return thrown && !explosion ? 1400.0f : 1800.0f;
    if (explosion) {
        switch (bom) {
            case BOM::BARREL: return 2200.0f;
            case BOM::DRUM: return 2400.0f;
            case BOM::POLYTANK: return 1900.0f;
            case BOM::GASCYLINDER_LARGE: return 2800.0f;
            case BOM::GASCYLINDER_SMALL: return 2500.0f;
        }
        return 0.0f;
    }
    if (thrown || createWeaponOnly) return 1200.0f;
    return 1900.0f;
}

void CharacterScript::StopSwords() {
    for (SwordScript* s : {Sword.get(), DualWieldSword.get()}) {
        if (!s) continue;
        s->StopTrail();
        s->SetActiveCollider(false);
    }
}

void CharacterScript::Damage(bool _throwFlg, bool _explodeFlg, BOM _bom) {
    Kit().StartHit("Knockback", FighterHitRequest{});
    StopSwords();
    isKockback = true;
    // A second hit during the lock drops the first timer; otherwise that timer would end the new
    // lock early.
    resetKnockback.call.Kill();
    resetKnockback.call = DelayTween::DelayedCall(gameObject(), KNOCKBACK_LOCK_TIME, [this] { ResetKnockback(); });
    // Stops the body first, so the push does not add to, or fight against, the speed it already
    // had.
    if (rigidbody2D) rigidbody2D->set_velocity({});
    const float magnitude = KnockbackImpulse(isBoss, IsCreateWeaponOnly, _throwFlg, _explodeFlg, _bom);
    // The push goes backwards from the victim's own facing, not away from the attacker, whose
    // position is never asked for.
    if (magnitude > 0) Push(Flat(-WorldForward().normalized() * magnitude));
    if (specialAttack) specialAttack->Stop();
}

void CharacterScript::ResetKnockback() { isKockback = false; }

void CharacterScript::DefenseKnockback() { Push(Flat(-WorldForward().normalized() * GUARD_PUSH)); }

void CharacterScript::DropThroughFloor() {
    if (engine::Transform* c = FindDeep(transform(), "MyCollider"))
        if (auto* capsule = c->gameObject()->GetComponent<engine::CapsuleCollider2D>()) capsule->set_enabled(false);
}

// Each side has only its own back edge: with EDGE_X at 1.4, x = -1.5 is at the edge for a myFlg
// fighter but not for an opponent, who needs x = 1.4 or more.
bool CharacterScript::IsAtEdge() const {
    const float x = transform()->localPosition().x;
    return myFlg ? x <= -EDGE_X : x >= EDGE_X;
}

void CharacterScript::BlowOff() {
    IsBlowOff = true;
    const MainScene* battle = MainScene::instance.get();
    // For a myFlg fighter there is a floor behind in any area but number 0, for an opponent in any
    // but the last. With no MainScene this is false and the fighter is simply thrown back.
    const bool frontEdge = battle && (myFlg ? battle->AreaNo != 0 : !battle->IsLastArea);
    if (frontEdge) {
        // Between areas the back edge leads onto the next floor, so the fighter drops off the
        // front instead: turned to the viewer, through the platform, sliding towards the camera.
        IsFallRightBefore = true;
        // IsFallRightBefore, set above, makes CharacterCollider::Contact ignore further hitters
        // during the drop.
        Vector3 e = transform()->localEulerAngles();
        transform()->set_localEulerAngles({e.x, 0, e.z});
        DropThroughFloor();
        if (Sword && Sword->weaponCollider) Sword->weaponCollider->set_enabled(false);
        if (WeaponObj)
            if (engine::Transform* c = FindDeep(WeaponObj->transform(), "CharaCollider")) c->gameObject()->SetActive(false);
        DelayTween::MoveLocalZ(gameObject(), -0.6f, 1.0f).SetEase(engine::EaseType::EaseOutQuad);
    }
    // Normalised again after the rise is added, so BLOW_OFF_RISE changes only the angle and the
    // strength stays BLOW_OFF_IMPULSE.
    const Vector3 dir = (-WorldForward().normalized() + Vector3{0, BLOW_OFF_RISE, 0}).normalized();
    if (rigidbody2D) rigidbody2D->set_gravityScale(BattleFrame::BodyGravityScale(BattleFrame::kBlowOffGravityScale));
    Push(Flat(dir * BLOW_OFF_IMPULSE));
    if (specialAttack) specialAttack->Stop();
}

void CharacterScript::Trampoline(engine::GameObject*) {
    if (trampolineInterval > 0) return;
    // Set before the early return below, so a bounce refused for a stiffened or swordless fighter
    // starts the interval too.
    trampolineInterval = TRAMPOLINE_INTERVAL;
    const float vx = rigidbody2D ? rigidbody2D->velocity().x : 0.0f;
    // True when moving the way the fighter faces. Standing still counts as well, and so does
    // having no body, since vx is then 0.
    const bool towards = myFlg ? vx >= 0 : vx <= 0;
    // A fighter moving forwards bounces into an attack; one moving backwards or still in knockback
    // is thrown back in the JUMP state.
    if (towards && !isKockback) {
        if (IsStiffen || !IsSwordShown()) return;
        StopMoving();
        if (myFlg)
            if (MainScene* b = MainScene::instance.get()) b->IsMoveTouch = false;
        FighterAttackRequest r;
        r.number = 8;
        Kit().StartAttack(r);
        Kit().SetAnimationSpeed(0.5f);
        DelayTween::DelayedCall(gameObject(), 0.5f, [this] { Kit().SetAnimationSpeed(1.0f); });
        Push({Facing() * 700.0f, 0});
        Push({0, 5000.0f});
        SwingStart();
    } else {
        State = StateType::JUMP;
        if (Sword) Sword->StopTrail();
        if (DualWieldSword) DualWieldSword->StopTrail();
        Push({-Facing() * 500.0f, 0});
        Push({0, 5000.0f});
    }
    // The bounce ends the knockback lock early. A reset timer still pending only clears the flag
    // again, and a new hit kills that timer first.
    isKockback = false;
    PlaySe(AudioManager::SE_INDEX::TRAMPOLINE, 0.6f);
}

void CharacterScript::DamageSE() {
    if (IsBlowOff)
        PlaySe(AudioManager::SE_INDEX::ATTACK_DEFENCE_2, 0.3f);
    else
        PlaySe(AudioManager::SE_INDEX::ATTACK_DEFENCE_1, 1.0f);
}

void CharacterScript::DefenseSE() { PlaySe(AudioManager::SE_INDEX::ATTACK_HIT_1, 1.0f); }

void CharacterScript::PlayHitEffect(Vector3 _pos) {
    engine::Transform* parent = transform()->parent();
    auto spawn = [&](engine::GameObject* tmpl) -> engine::GameObject* {
        if (!tmpl) return nullptr;
        // Parented beside the fighter, not under it, so the effect stays at the point of contact
        // while the fighter is pushed away. It is placed before being activated, so it does not
        // appear elsewhere first.
        engine::GameObject* fx = engine::Instantiate(tmpl, parent, false);
        fx->transform()->set_position(_pos);
        fx->SetActive(true);
        return fx;
    };
    spawn(hitEffect.get());
    // Blood is added only for a boss or in a fight with several enemies; a creature tints its own
    // copy, so the template keeps its colour.
    if ((isBoss || isMultiEnemies) && bloodEffect) {
        engine::GameObject* blood = spawn(bloodEffect.get());
        if (blood && IsCreature && creature)
            if (auto* p = blood->GetComponent<engine::ParticleSystem>()) p->main.startColor = creature->bloodColor;
    }
}
