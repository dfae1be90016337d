/*
 * Sets a weapon in a fighter's hand and runs its colliders, trail and colour. Init poses the
 * object, scans the children for colliders and lines, then makes the trail; SetActiveCollider and
 * ChangeColor work on what that scan stored, so they need it first. InitThrow is the shorter way
 * in and finds just the weapon collider and trail. StartTrail and StopTrail share one routine
 * handle, so that a new trail sequence replaces the old one.
 */
#include "battle/weapons/SwordScript.h"

#include <cmath>

#include "battle/fighter/CharacterScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "framework/GameSaveData.h"

namespace {
using WT = WeaponListManager::WeaponType;
using ST = WeaponListManager::SpecialWeaponType;

void SetLayer(engine::GameObject* go, const char* name) {
    const int layer = engine::LayerMask::NameToLayer(name);
    if (layer >= 0) go->set_layer(layer);
}
}  // namespace

// Picks a pose in two passes: first by hand and kind of fighter, then by weapon, where a match
// replaces angles and position outright. A zombie counts only inside bossOrGroup.
SwordScript::Pose SwordScript::HandPose(bool bossOrGroup, bool zombie, bool left, int weaponType, int special) {
    Pose p;
    if (!left) {
        p.euler = {45, 90, 95};
        p.position = {0.039f, 0.05f, 0.616f};
        if (bossOrGroup) {
            p.euler = {20.276f, 10.99f, 87.551f};
            p.position = {-0.673f, 0.143f, 0.188f};
            if (zombie) {
                p.euler = {4.297f, 96.38f, 109.979f};
                p.position = {0.144f, -0.187f, 0.71f};
            }
        }
    } else {
        p.euler = {-32.181f, 84.233f, 94.176f};
        p.position = {-0.078f, -0.013f, 0.605f};
        if (bossOrGroup) {
            p.euler = {-14.126f, -177.325f, 419.43f};
            p.position = {0.548f, 0.392f, 0.056f};
            if (zombie) {
                p.euler = {21.8f, 83.72601f, 108.999f};
                p.position = {-0.1073809f, -0.1398059f, 0.6020949f};
            }
        }
    }
    const auto wt = static_cast<WT>(weaponType);
    const auto st = static_cast<ST>(special);
    // Tested first, so a bazooka or gatling gun gets this pose whatever its weapon type says. The
    // same pose serves both hands.
    if (wt == WT::GUN || st == ST::BAZOOKA || st == ST::GATLING_GUN) {
        p.euler = {21.157f, 92.774f, 85.446f};
        p.position = {0.145f, 0.573f, -0.01f};
    } else if (wt == WT::BOW) {
        p.euler = {22.577f, 94.959f, 101.53f};
        p.position = {0.145f, 0.573f, -0.01f};
    } else if (wt == WT::ROCKET_PUNCH) {
        p.euler = {21.157f, 92.774f, 85.446f};
        p.position = {0.145f, 0.573f, -0.01f};
        p.scale = 0.002f;
    }
    return p;
}

// Finds how far the blade turns in the flat plane. Undoing the common pose first leaves just the
// difference, so the common pose itself gives 0.
float SwordScript::FlatAngle(const Pose& pose) {
    const Pose common = HandPose(false, false, false, 0, 0);
    const engine::Quaternion turn = engine::Quaternion::Inverse(engine::Quaternion::Euler(common.euler)) *
                                    engine::Quaternion::Euler(pose.euler);
    const engine::Vector3 blade = turn * engine::Vector3::up();
    // A blade pointing along z has no direction in the plane, so no angle can be read from it.
    if (std::fabs(blade.x) < 1e-4f && std::fabs(blade.y) < 1e-4f) return 0.0f;
    // A turn by a about z takes up to (-sin a, cos a), hence the minus: a blade at (-1, 0) gives
    // atan2(1, 0), 90 degrees.
    return std::atan2(-blade.x, blade.y) * engine::Mathf::Rad2Deg;
}

engine::Color SwordScript::SwordColor(int colorNo) {
    switch (colorNo) {
        case 1: return {1, 0, 0, 1};
        case 2: return {61 / 255.0f, 61 / 255.0f, 1, 1};
        case 3: return {1, 0, 1, 1};
        case 4: return {1, 200 / 255.0f, 0, 1};
        // Numbers outside 1 to 4, with 0 among them, fall to green.
        default: return {0, 1, 0, 1};
    }
}

bool SwordScript::HidesTrail(int weaponType, int special) {
    const auto wt = static_cast<WT>(weaponType);
    const auto st = static_cast<ST>(special);
    return wt == WT::GUN || wt == WT::BOW || wt == WT::ROCKET_PUNCH || st == ST::GATLING_GUN || st == ST::BAZOOKA ||
           st == ST::TANK || st == ST::CRANE || st == ST::POWER_SUITS || st == ST::ELECTRIC_SCOOTER || st == ST::CAR;
}

void SwordScript::Init(CharacterScript* _chara, bool _isDualWield) {
    isDualWield = _isDualWield;
    Chara = _chara;
    engine::Transform* t = transform();
    t->set_localScale({kHandScale, kHandScale, kHandScale});
    const bool enemy = _chara && !_chara->myFlg;
    // enemy is false for a null fighter, so the fields are read only when there is one.
    const bool bossOrGroup = enemy && (_chara->isBoss || _chara->isMultiEnemies);
    const Pose pose = HandPose(bossOrGroup, bossOrGroup && _chara->isZombie, _isDualWield,
                               _chara ? static_cast<int>(_chara->WeaponType()) : 0,
                               _chara ? static_cast<int>(_chara->SpecialWeaponType()) : 0);
    // The hand anchor of our flat puppets already runs along the blade, so the pose is taken as
    // its turn in the puppet's plane away from the common pose, at the hand's centre.
    t->set_localRotation(engine::Quaternion::Euler(0, 0, FlatAngle(pose)));
    t->set_localPosition({});
    if (pose.scale != kHandScale) t->set_localScale({pose.scale, pose.scale, pose.scale});
    // Comes after the hand pose and overrides it whole: a creature's weapon sits at its parent's
    // origin, unturned and unscaled.
    if (_chara && _chara->IsCreature) {
        t->set_localEulerAngles({});
        t->set_localPosition({});
        t->set_localScale({1, 1, 1});
    }
    gameObject()->SetActive(false);
    ClearHitCount();
    // Must run before SetActiveCollider below, which switches the colliders gathered here.
    ScanChildren(enemy);
    if (!trail) CreateTrail();
    if (trail) trail->emitting = false;
    trailCoroutine = {};
    SetActiveCollider(false);
    // The trail methods set only layer and emitting, so a trail object switched off here stays off
    // through them.
    if (trail && _chara && HidesTrail(static_cast<int>(_chara->WeaponType()), static_cast<int>(_chara->SpecialWeaponType())))
        trail->gameObject()->SetActive(false);
}

// Takes over the object as it stands: pose, active state, layers and collider switches are left
// alone. When several children match, the last one with a polygon collider is kept.
void SwordScript::InitThrow(CharacterScript* _chara, bool _isDualWield) {
    isDualWield = _isDualWield;
    Chara = _chara;
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (go->CompareTag("Weapon") || go->CompareTag("WeaponThrow"))
            if (auto* c = go->GetComponent<engine::PolygonCollider2D>()) weaponCollider = c;
    }
    if (!trail) CreateTrail();
    if (trail) trail->emitting = false;
    trailCoroutine = {};
}

namespace {
// A blade's colliders find what they pass (triggers), ride the hand on a body of their own and
// push nothing.
void MakeBlade(engine::PolygonCollider2D* c) {
    c->set_isTrigger(true);
    c->set_held(true);
}
}  // namespace

void SwordScript::ScanChildren(bool enemy) {
    // Cleared so that a second Init does not list the same pieces twice.
    drawingColliderList.clear();
    lineRendererList.clear();
    for (engine::Transform* child : transform()->children()) {
        engine::GameObject* go = child->gameObject();
        if (go->CompareTag("Drawing")) {
            if (auto* c = go->GetComponent<engine::PolygonCollider2D>()) {
                MakeBlade(c);
                drawingColliderList.push_back(c);
            }
            if (auto* l = go->GetComponent<engine::LineRenderer>()) lineRendererList.push_back(l);
            // Only enemy pieces change layer; a player's keep the one they have.
            if (enemy) SetLayer(go, "EnemyDrawing");
        } else if (go->CompareTag("SwordHilt")) {
            if (enemy) SetLayer(go, "EnemySwordHilt");
        } else if (go->CompareTag("Weapon") || go->CompareTag("WeaponThrow")) {
            if (auto* c = go->GetComponent<engine::PolygonCollider2D>()) {
                MakeBlade(c);
                weaponCollider = c;
            }
            if (enemy) SetLayer(go, "EnemyDrawing");
        }
    }
}

void SwordScript::CreateTrail() {
    // The object's name, not its fighter, decides which trail is loaded.
    const char* name = gameObject()->name() == PLAYER_SWORD_NAME ? MY_TRAIL : ENEMY_TRAIL;
    engine::GameObject* templ = engine::Resources::Load(name);
    if (!templ) return;
    engine::GameObject* go = engine::Instantiate(templ, engine::Vector3{}, engine::Quaternion::identity());
    go->transform()->SetParent(transform(), false);
    // Set after the parent, so the 200 is measured in the sword's own space.
    go->transform()->set_localPosition({0, 200, 0});
    trail = go->GetComponent<engine::TrailRenderer>();
    ChangeTrailColor();
}

void SwordScript::ChangeTrailColor() {
    if (!trail) return;
    // White all along, with alpha falling from 0.7 at one end to 0 at the other.
    trail->colorGradient.SetKeys({{engine::Color::white(), 0}, {engine::Color::white(), 1}}, {{0.7f, 0}, {0.0f, 1}});
}

void SwordScript::SetActiveCollider(bool _value) {
    for (auto& c : drawingColliderList)
        if (c) c->set_enabled(_value);
    if (weaponCollider) weaponCollider->set_enabled(_value);
}

void SwordScript::StartTrail() {
    // Without this stop, the older routine's later steps would cut the new trail short.
    if (trailCoroutine) StopRoutine(trailCoroutine);
    trailCoroutine = StartRoutine(_StartTrail());
}

void SwordScript::StopTrail() {
    if (trail) {
        trail->gameObject()->set_layer(kTrailIdleLayer);
        trail->emitting = false;
    }
    if (trailCoroutine) StopRoutine(trailCoroutine);
    trailCoroutine = {};
}

engine::Routine SwordScript::_StartTrail() {
    co_await engine::WaitForSeconds(kTrailDelay);
    if (trail) {
        trail->gameObject()->set_layer(kTrailShownLayer);
        trail->emitting = true;
    }
    co_await engine::WaitForSeconds(kTrailEmitTime);
    if (trail) trail->emitting = false;
    // Emission ends before the layer changes, which leaves the tail kTrailTailTime to fade in
    // view.
    co_await engine::WaitForSeconds(kTrailTailTime);
    if (trail) trail->gameObject()->set_layer(kTrailIdleLayer);
    // Emptied so that the next StartTrail or StopTrail does not stop a finished routine.
    trailCoroutine = {};
}

void SwordScript::ChangeColor() {
    // With no fighter the enemy colour is used.
    const bool player = Chara && Chara->myFlg;
    const int colorNo = player ? static_cast<int>(GameSaveData::GetColorNo()) : static_cast<int>(GameSaveData::enemyColorNo);
    const engine::Color c = SwordColor(colorNo);
    for (auto& line : lineRendererList)
        if (line) line->colorGradient.SetKeys({{c, 0}, {c, 1}}, {{1, 0}, {1, 1}});
}
