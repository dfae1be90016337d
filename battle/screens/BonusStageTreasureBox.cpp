/*
 * Counts sword strokes on a chest, tilts its lid to match and pays out coins or weapons once it is
 * open. The trigger callback just raises hitCount; Update turns the count into a lid angle and
 * calls Open at the limit. Open starts a hop, and the end of the hop calls Land for the payout.
 * OnEnable resets this state and raises openId, which the delayed callbacks compare with their own
 * copy, so that those of an earlier opening neither pay out nor report an end.
 */
#include "battle/screens/BonusStageTreasureBox.h"

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/WeaponListManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/DelayTween.h"
#include "framework/GameSaveData.h"
#include "framework/VibrationManager.h"
#include "presentation/AudioManager.h"

namespace {
using engine::DelayTween;
using engine::EaseType;
using engine::Vector3;
using State = CharacterScript::StateType;

void ShowObject(engine::Component* c, bool v) {
    if (c) c->gameObject()->SetActive(v);
}
}  // namespace

// Run-time members are left out on purpose and take their defaults. If weaponObjs were copied,
// enabling the copy would destroy the weapons of the original. A new setting must be added to this
// list, or copies get its default value.
BonusStageTreasureBox::BonusStageTreasureBox(const BonusStageTreasureBox& o)
    : engine::Component(o),
      lidObj(o.lidObj),
      treasureObj(o.treasureObj),
      lightEffect(o.lightEffect),
      treasureEffect(o.treasureEffect),
      coinBurstEffect(o.coinBurstEffect),
      weaponEffect(o.weaponEffect),
      weaponCreateAnchor(o.weaponCreateAnchor),
      weaponMoveAnchors(o.weaponMoveAnchors),
      weaponScaleUnit(o.weaponScaleUnit),
      IsWeaponBox(o.IsWeaponBox) {}

void BonusStageTreasureBox::OnEnable() {
    ++openId;
    if (lidObj) lidObj->transform()->set_localEulerAngles({});
    hitCount = 0;
    IsOpen = IsEnd = false;
    if (treasureObj) treasureObj->SetActive(false);
    for (auto& light : lightEffect) ShowObject(light.get(), true);
    ShowObject(treasureEffect.get(), false);
    if (coinBurstEffect) coinBurstEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    if (weaponEffect) weaponEffect->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
    DestroyWeapons();
}

void BonusStageTreasureBox::OnDisable() { DestroyWeapons(); }

// Cleared slots make repeated calls harmless, as when OnDisable is followed by OnEnable.
void BonusStageTreasureBox::DestroyWeapons() {
    for (auto& w : weaponObjs) {
        if (w) engine::Destroy(w.get());
        w = nullptr;
    }
}

void BonusStageTreasureBox::Update() {
    if (IsOpen) return;
    // The angle is worked out anew from the count each frame while the box is closed: 4 hits give
    // 4 * -30 / 10 = -12 degrees.
    if (lidObj) lidObj->transform()->set_localEulerAngles({static_cast<float>(hitCount) * OPEN_ANGLE / OPEN_HIT_NUM, 0, 0});
    if (hitCount < OPEN_HIT_NUM) return;
    IsOpen = true;
    Open();
    // Reached only after an opening by hits: a direct Open() sets IsOpen, and Update then returns
    // at its first line. If the box is enabled again within the delay, openId has moved on from
    // the captured number and IsEnd stays false.
    const uint64_t id = openId;
    DelayTween::DelayedCall(gameObject(), END_DELAY, [this, id] {
        if (id == openId) IsEnd = true;
    });
}

SwordScript* BonusStageTreasureBox::OwnerSword(engine::GameObject* hitter) {
    if (!hitter) return nullptr;
    if (hitter->CompareTag("Drawing") || hitter->CompareTag("SwordHilt") || hitter->CompareTag("Weapon")) {
        // Just the direct parent is searched, so a stroke nested deeper under its sword would find
        // no owner and not count.
        engine::Transform* parent = hitter->transform()->parent();
        return parent ? parent->gameObject()->GetComponent<SwordScript>() : nullptr;
    }
    if (hitter->CompareTag("Bullet")) {
        const auto* shot = hitter->GetComponent<BulletScript>();
        return shot ? shot->Sword.get() : nullptr;
    }
    return nullptr;
}

void BonusStageTreasureBox::OnTriggerEnter2D(engine::Collider2D* other) {
    if (IsOpen || !other) return;
    SwordScript* sword = OwnerSword(other->gameObject());
    if (!sword) return;
    CharacterScript* striker = sword->Chara.get();
    const bool canHit = striker && (striker->State == State::ATTACK || striker->State == State::IDLE ||
                                    striker->State == State::JUMP);
    // HitCount[0] holds the touches made before this one, so values 0 to 4 can count and 5 is the
    // first that cannot.
    if (canHit && sword->HitCount[0] <= COUNTED_SWING_LIMIT) {
        const Vector3 at = transform()->position();
        striker->PlayHitEffect({at.x + engine::Random::Range(-SPARK_SPREAD_X, SPARK_SPREAD_X),
                                at.y + engine::Random::Range(SPARK_RISE_MIN, SPARK_RISE_MAX), SPARK_Z});
        if (GameSaveData::IsPlayVibe()) VibrationManager::Vibration(-1, 1, true);
        // One swing opens the lid one notch, however many strokes touch the box.
        sword->SetActiveCollider(false);
        Shake();
        ++hitCount;
        if (AudioManager* audio = AudioManager::Instance())
            audio->SePlay(AudioManager::SE_INDEX::ATTACK_HIT_2, false, 0, HIT_VOLUME, 1);
    }
    // Raised for touches that did not open a notch as well, so strokes made in another state also
    // use up the sword's limit.
    ++sword->HitCount[0];
}

void BonusStageTreasureBox::Shake() {
    engine::GameObject* go = gameObject();
    // A new hit may interrupt a running shake. Dropping the old tween and setting x back to 0
    // gives each shake the same base; otherwise leftover tilt would add up from hit to hit. As
    // this clears the tweens of the box, it must not run during the hop, whose end brings the
    // payout.
    DelayTween::Kill(go);
    engine::Transform* t = transform();
    const Vector3 e = t->localEulerAngles();
    t->set_localEulerAngles({0, e.y, e.z});
    DelayTween::RotateX(go, engine::Random::Range(SHAKE_MIN, SHAKE_MAX), SHAKE_TIME)
        .SetEase(EaseType::Shake)
        .OnComplete([t] {
            const Vector3 a = t->localEulerAngles();
            t->set_localEulerAngles({0, a.y, a.z});
        });
}

void BonusStageTreasureBox::Open() {
    if (MainScene* battle = MainScene::instance.get()) battle->SetActiveButton(false);
    if (!IsWeaponBox)
        for (auto& light : lightEffect) ShowObject(light.get(), false);
    ShowObject(treasureEffect.get(), true);
    if (treasureEffect) treasureEffect->Play();
    IsOpen = true;
    // Brings the count of a direct opening in line with one by hits.
    hitCount = OPEN_HIT_NUM;
    if (lidObj) lidObj->transform()->set_localEulerAngles({OPEN_MAX_ANGLE, 0, 0});
    if (treasureObj) treasureObj->SetActive(true);
    engine::GameObject* go = gameObject();
    const uint64_t id = openId;
    // Up in 0.3 s and down in 0.3 s, so the payout comes about 0.6 s after the opening. The
    // descent ends at local y = 0, which must therefore be the resting height of the box under its
    // parent.
    DelayTween::MoveLocalY(go, HOP_HEIGHT, HOP_TIME).SetEase(EaseType::EaseOutQuad).OnComplete([this, go, id] {
        DelayTween::MoveLocalY(go, 0.0f, HOP_TIME).SetEase(EaseType::EaseInQuad).OnComplete([this, id] {
            if (id == openId) Land();
        });
    });
}

void BonusStageTreasureBox::Land() {
    if (!IsWeaponBox) {
        if (coinBurstEffect) coinBurstEffect->Play();
        return;
    }
    if (weaponEffect) weaponEffect->Play();
    WeaponListManager* list = WeaponListManager::Instance();
    if (!list) return;
    const std::vector<int> numbers = list->GetBossStageWeaponNo();
    engine::Transform* parent = transform()->parent();
    // Bounded by both the three slots and the length of the pack; a number that yields no weapon
    // leaves its slot empty.
    for (size_t i = 0; i < weaponObjs.size() && i < numbers.size(); ++i) {
        WeaponScript* weapon = list->InstantiateWeapon(numbers[i]);
        if (!weapon) continue;
        engine::GameObject* w = weapon->gameObject();
        // A shown prize strikes nothing: its match outline would otherwise sit in the fight.
        if (auto* c = w->GetComponent<engine::Collider2D>()) c->set_enabled(false);
        engine::Transform* wt = w->transform();
        wt->SetParent(parent, false);
        // Set after the parenting, which keeps local values and would otherwise shift the weapon
        // away from the anchor.
        if (weaponCreateAnchor) wt->set_position(weaponCreateAnchor->position());
        // A catalogue scale of 0.5 with a unit of 1 gives 0.5 * 120 = 60.
        const float s = list->GetScale(numbers[i]) * WEAPON_SCALE * weaponScaleUnit;
        wt->set_localScale({s, s, s});
        wt->set_localEulerAngles({0, 10, 10});
        w->SetActive(true);
        // The target is a local position, so the move anchors must lie under the same parent as
        // the weapons. Without an anchor the weapon stays where it was created.
        if (weaponMoveAnchors[i])
            DelayTween::MoveLocal(w, weaponMoveAnchors[i]->localPosition(),
                                  engine::Random::Range(WEAPON_MOVE_MIN, WEAPON_MOVE_MAX))
                .SetEase(EaseType::EaseOutQuart);
        // Recorded so that DestroyWeapons can remove it when the box is disabled or enabled again.
        weaponObjs[i] = w;
    }
}
