/*
 * Turns an attack into shots or into a move of the weapon's own. Init comes first, with the weapon
 * already hung under its parent, because it reads the sword and fighter from there and sets the
 * pose. PlayAttack then picks a route by special kind and weapon type, most of which hand over to
 * a firing component on the same object. The single-shot methods differ only in sound, flash,
 * height offset, spread and owner, and all end in Fire, which makes the flash and the projectile.
 */
#include "battle/WeaponScript.h"

#include <cmath>
#include <string>

#include "battle/MainScene.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/ElectricScooterScript.h"
#include "battle/weapons/IronBallCraneScript.h"
#include "battle/weapons/PoweredSuitScript.h"
#include "battle/weapons/ShootingWeapons.h"
#include "battle/weapons/SwordScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

namespace {

using WT = WeaponListManager::WeaponType;
using SE = AudioManager::SE_INDEX;
// Negative on purpose: Fire plays a sound only for an index of 0 or more.
constexpr int kNoSound = -1;
// A muzzle flash outlives its own short cycle by its particles' life; this covers both, and no
// more, since a gatling leaves a flash every few frames.
constexpr float kFlashLife = 0.3f;

// A renderer has one material slot: the whole slot becomes the hint.
void GiveHint(engine::Renderer* renderer, const std::shared_ptr<engine::Material>& hint) {
    if (!renderer) return;
    renderer->ReleaseOwnMaterial();
    renderer->set_sharedMaterial(hint);
}

// A layer belongs to one object and is not passed down, so the whole subtree is walked.
void SetLayerDeep(engine::GameObject* go, int layer) {
    go->set_layer(layer);
    for (engine::Transform* c : go->transform()->children()) SetLayerDeep(c->gameObject(), layer);
}

}  // namespace

// The earlier materials are not kept here, so nothing in this class can undo the change.
void WeaponScript::ChangeHintMaterial() {
    for (const auto& r : meshRenderers) GiveHint(r.get(), hintMaterial);
    for (const auto& r : skinnedMeshRenderers) GiveHint(r.get(), hintMaterial);
}

void WeaponScript::Awake() {
    if (createWeaponOnlyCharaCollider) createWeaponOnlyCharaCollider->SetActive(false);
}

void WeaponScript::Init(int _weaponNo, WeaponListManager::WeaponType _weaponType, bool _isLefthand) {
    weaponNo = _weaponNo;
    weaponType = _weaponType;
    engine::Transform* parent = transform()->parent();
    // Looked up once and kept; a weapon moved to another parent later needs Init again for this to
    // follow.
    sword = parent ? parent->GetComponent<SwordScript>() : nullptr;
    myChara = nullptr;
    // Stays null for an enemy's weapon, which also makes LateUpdate do nothing for it.
    if (sword && sword->Chara && sword->Chara->myFlg) {
        const MainScene* battle = MainScene::instance.get();
        // The battle's current fighter wins over the sword's own; the latter serves where there is
        // no battle scene or it has no fighter yet.
        myChara = battle && battle->myChara ? battle->myChara.get() : sword->Chara.get();
    }
    // The hang (size and place over the drawing) is the fighter's; the pose by kind is ours. The
    // models are flat, so turns about y that would stand them edge-on are left out; a mirrored
    // left-hand copy is a half turn, which a flat model shows as its mirror image.
    WeaponListManager* list = WeaponListManager::Instance();
    // A creature's weapon keeps the rotation it came with.
    const bool creature = sword && sword->Chara && sword->Chara->IsCreature;
    if (!creature) {
        // The kind is tested before the hand, so a left-hand gun, rocket punch or bow gets its
        // tilt and never the mirroring half turn.
        if (weaponType == WT::GUN || weaponType == WT::ROCKET_PUNCH)
            transform()->set_localEulerAngles({0, 0, GUN_TILT});
        else if (weaponType == WT::BOW)
            transform()->set_localEulerAngles({0, 0, GUN_TILT - BOW_UPRIGHT});
        else if (_isLefthand && list && list->IsReverseDualWield(_weaponNo))
            transform()->set_localEulerAngles({0, 180, 0});
    }
    // Only an active challenge mode leaves this camera as it was.
    if (firstPersonCamera && GameSaveData::GetChallengeModeState() != GameSaveData::ChallengeModeState::ACTIVE)
        firstPersonCamera->gameObject()->SetActive(false);
}

SwordScript* WeaponScript::GetSword() const { return sword.get(); }

void WeaponScript::LateUpdate() {
    if (!myChara || !myChara->IsCreateWeaponOnly || !firstPersonCamera) return;
    if (!firstPersonCamera->gameObject()->activeSelf()) return;
    // The rotation is taken afresh from the fighter each frame before the 10 degrees are added, so
    // the downward pitch does not pile up from frame to frame.
    firstPersonCamera->transform()->set_rotation(engine::Quaternion::Euler(myChara->transform()->eulerAngles()));
    const engine::Vector3 e = firstPersonCamera->transform()->localEulerAngles();
    firstPersonCamera->transform()->set_localEulerAngles({e.x + 10, e.y, e.z});
}

// ---------------------------------------------------------------- fire operations

void WeaponScript::PlayAttack(WeaponListManager::SpecialWeaponType special, WT type, engine::Transform* a,
                              const std::vector<engine::Ref<PoweredSuitScript>>& poweredSuitHand) {
    using ST = WeaponListManager::SpecialWeaponType;
    // The special kind outranks the type: a gatling of type GUN goes to its own pattern, not to
    // the plain gunshot. Flamethrower and tank have no case here; they reach PlayGunshot through
    // the GUN type and are told apart there.
    switch (special) {
        case ST::GATLING_GUN: PlayGatlingshot(a); return;
        case ST::BOW: PlayBowshot(a); return;
        case ST::BAZOOKA:
        case ST::ROCKET_PUNCH: PlayBazookashot(a); return;
        case ST::CRANE: PlayIronBallCraneAttack(); return;
        case ST::ELECTRIC_SCOOTER:
        case ST::CAR: PlayElectricScooterAttack(); return;
        case ST::HELICOPTER:
        case ST::MACHINE_GUN: PlayHelicopterShot(a); return;
        case ST::FIGHTER_PLANE:
        case ST::QUADRUPLE_ROCKET_LAUNCHER: PlayFighterPlaneShot(a); return;
        case ST::DRAGON: PlayDragonAttack(a); return;
        default: break;
    }
    if (type == WT::GUN)
        PlayGunshot(a);
    else if (special == ST::POWER_SUITS)
        PlayPoweredSuitAttack(poweredSuitHand);
}

void WeaponScript::PlayGunshot(engine::Transform* _createAnchor) {
    WeaponListManager* list = WeaponListManager::Instance();
    // Without a weapon list the kind counts as NONE, which gives a plain silent shot with a flash.
    const auto special = list ? list->GetSpecialWeaponType(weaponNo) : WeaponListManager::SpecialWeaponType::NONE;
    if (special == WeaponListManager::SpecialWeaponType::FLAMETHROWER) {
        if (auto* flame = GetComponent<FlameThrowerScript>()) flame->Shot(this, _createAnchor);
        return;
    }
    const bool tank = special == WeaponListManager::SpecialWeaponType::TANK;
    Fire(_createAnchor, tank ? static_cast<int>(SE::ROCKET) : kNoSound, true, 0, Owner::WeaponSword, false);
}

namespace {
// The pattern must sit on the weapon's own object. It receives the weapon itself along with the
// anchor; a missing one is logged and the attack is dropped.
template <class Pattern>
void HandTo(WeaponScript* weapon, engine::Transform* anchor, const char* name) {
    if (auto* p = weapon->GetComponent<Pattern>())
        p->Shot(weapon, anchor);
    else
        engine::Log::Error(weapon->gameObject()->name() + " has no " + name + " to fire with");
}
}  // namespace

void WeaponScript::PlayBowshot(engine::Transform* a) { HandTo<BowScript>(this, a, "BowScript"); }
void WeaponScript::PlayFlameThrowershot(engine::Transform* a) { HandTo<FlameThrowerScript>(this, a, "FlameThrowerScript"); }
void WeaponScript::PlayBazookashot(engine::Transform* a) { HandTo<BazookaScript>(this, a, "BazookaScript"); }
void WeaponScript::PlayGatlingshot(engine::Transform* a) { HandTo<GatlingScript>(this, a, "GatlingScript"); }
void WeaponScript::PlayHelicopterShot(engine::Transform* a) { HandTo<HelicopterScript>(this, a, "HelicopterScript"); }
void WeaponScript::PlayFighterPlaneShot(engine::Transform* a) { HandTo<FighterPlaneScript>(this, a, "FighterPlaneScript"); }
void WeaponScript::PlayDragonAttack(engine::Transform* a) { HandTo<DragonScript>(this, a, "DragonScript"); }

void WeaponScript::PlayIronBallCraneAttack() {
    if (IronBallCrane) IronBallCrane->Attack(this);
}

void WeaponScript::PlayElectricScooterAttack() {
    if (auto* scooter = GetComponent<ElectricScooterScript>()) scooter->Attack(this, sword.get());
}

void WeaponScript::PlayPoweredSuitAttack(const std::vector<engine::Ref<PoweredSuitScript>>& _poweredSuitHand) {
    engine::Transform* parent = transform()->parent();
    // Read from the parent at the moment of attack, not from the reference Init stored. Each fist
    // gets it before Attack, so the blow already has its owner.
    SwordScript* owner = parent ? parent->GetComponent<SwordScript>() : nullptr;
    for (const auto& fist : _poweredSuitHand) {
        if (!fist) continue;
        fist->Sword = owner;
        fist->Attack();
    }
}

// ---------------------------------------------------------------- single shots

void WeaponScript::Gatlingshot(engine::Transform* a, float _blur) {
    Fire(a, static_cast<int>(SE::GATLING), true, _blur, Owner::ParentSword, false);
}
void WeaponScript::Bowshot(engine::Transform* a, float _blur) {
    Fire(a, static_cast<int>(SE::BOW), false, _blur, Owner::ParentSword, false);
}
void WeaponScript::FlameThrowershot(engine::Transform* a) { Fire(a, kNoSound, true, 0, Owner::ParentSword, false); }
void WeaponScript::Bazookashot(engine::Transform* a) { Fire(a, static_cast<int>(SE::ROCKET), true, 0, Owner::ParentSword, false); }
void WeaponScript::HelicopterShot(engine::Transform* a) { Fire(a, static_cast<int>(SE::GATLING), true, 0, Owner::ParentChara, true); }
void WeaponScript::FighterPlaneShot(engine::Transform* a) { Fire(a, static_cast<int>(SE::ROCKET), true, 0, Owner::ParentChara, false); }
void WeaponScript::DragonAttack(engine::Transform* a) { Fire(a, kNoSound, true, 0, Owner::ParentChara, false); }

// Decides whose sword the projectile carries: the one found in Init, the one on the present
// parent, or that of the fighter above. Null is a possible result, and Fire allows for it.
SwordScript* WeaponScript::OwnerSword(Owner owner) const {
    engine::Transform* parent = transform()->parent();
    switch (owner) {
        case Owner::WeaponSword: return sword.get();
        case Owner::ParentSword: return parent ? parent->GetComponent<SwordScript>() : nullptr;
        case Owner::ParentChara: {
            // The vehicles hang under their fighter; a hand-held launcher or machine gun that
            // shoots the same way hangs under its sword, whose owner it is charged to instead.
            auto* chara = parent ? parent->GetComponent<CharacterScript>() : nullptr;
            if (chara) return chara->Sword.get();
            return parent ? parent->GetComponent<SwordScript>() : nullptr;
        }
    }
    return nullptr;
}

// Fires one projectile from the muzzle. The anchor is only the parent of the copies; place and
// direction come from gunshotAnchor and are set in world space afterwards.
void WeaponScript::Fire(engine::Transform* anchor, int seIndex, bool flash, float blur, Owner owner, bool spread) {
    // Tested before anything else, so a shot that cannot be made leaves no sound or flash behind.
    if (!gunshotAnchor || !bullet || !anchor) {
        engine::Log::Error(gameObject()->name() + " cannot shoot: no muzzle, projectile or anchor");
        return;
    }
    if (seIndex >= 0)
        if (AudioManager* audio = AudioManager::Find()) audio->SePlay(static_cast<SE>(seIndex));
    const engine::Vector3 muzzle = gunshotAnchor->position();
    engine::Vector3 dir = gunshotAnchor->forward();
    // The scatter goes on height and depth, and the result is brought back to length 1 so that
    // spread does not alter the vector's size. The depth part stays in GunVector but does not
    // enter the angle below, which uses x and y alone.
    if (spread)
        dir = (dir + engine::Vector3{0, engine::Random::Range(-SPREAD_UP, SPREAD_UP), engine::Random::Range(-SPREAD_DEPTH, SPREAD_DEPTH)})
                  .normalized();
    // The fight is flat: the shot flies along its own x, turned in the plane to the shot's way;
    // the flash bursts along its own up.
    const float angle = std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg;
    if (flash && gunshotEffect) {
        engine::GameObject* fx = engine::Instantiate(gunshotEffect->gameObject(), anchor);
        fx->transform()->set_position(muzzle);
        // The 90 degrees turn "along x" into "along up": a shot to the right has angle 0, so the
        // flash is turned by -90 and its up points right. For a shot straight up the angle is 90
        // and the flash stays unturned.
        fx->transform()->set_rotation(engine::Quaternion::Euler(0, 0, angle - 90));
        fx->SetActive(true);
        if (auto* ps = fx->GetComponent<engine::ParticleSystem>()) ps->Play();
        engine::Destroy(fx, kFlashLife);
    }
    engine::GameObject* shot = engine::Instantiate(bullet->gameObject(), anchor);
    // Blur shifts the starting height only; the direction is unchanged and the flash stays at the
    // muzzle.
    shot->transform()->set_position(muzzle + engine::Vector3{0, blur, 0});
    shot->transform()->set_rotation(engine::Quaternion::Euler(0, 0, angle));
    auto* b = shot->GetComponent<BulletScript>();
    // Slot 0 holds the latest shot; each new one replaces it.
    bulletObjs[0] = b;
    b->GunVector = dir;
    b->Sword = OwnerSword(owner);
    const CharacterScript* chara = b->Sword ? b->Sword->Chara.get() : nullptr;
    // Only a shot with a known owner who is not the player changes layer; others keep the
    // template's. NameToLayer gives -1 for an unknown name, hence the test below.
    if (chara && !chara->myFlg) {
        const int layer = engine::LayerMask::NameToLayer("EnemyDrawing");
        if (layer >= 0) SetLayerDeep(shot, layer);
    }
    // Switched on last, so that a copy of an inactive template wakes with its direction, owner and
    // layer already in place.
    shot->SetActive(true);
}
