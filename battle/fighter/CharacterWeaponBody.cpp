// The fighter's set-up steps for weapons that replace its body: a vehicle (tank, crane, scooter,
// helicopter, plane, dragon, car and the like) that becomes the fighter's physical body at the
// reveal, and the powered suit that replaces the player's fighter altogether.
#include <cmath>

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/fighter/CharacterCollider.h"
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/FlatFacing.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/DrawScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/animation/Animator.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "framework/GameSaveData.h"

namespace {
using ST = WeaponListManager::SpecialWeaponType;

// The fighter shrinks to this scale and the weapon hangs under it, so the weapon's own scale is
// multiplied by it too.
constexpr float kBodyFighterScale = 0.01f;
constexpr float kFlyingHeight = 0.4f;
// A flier stays where it was lifted; it slows down after a push instead of drifting off for ever.
constexpr float kFlyingDrag = 3.0f;

// Looks at the sword's direct children only and hides those tagged as the drawing; the sword
// object itself and its other children stay as they are.
void HideDrawing(engine::Transform* sword) {
    for (engine::Transform* child : sword->children())
        if (child->gameObject()->CompareTag("Drawing")) child->gameObject()->SetActive(false);
}
}  // namespace

// Turns the hierarchy round: the weapon leaves the sword, becomes a child of the fighter itself,
// and its outline becomes the fighter's solid collider. Does nothing without a matched weapon. A
// powered suit leaves early, because there the whole fighter is replaced instead of its body.
void CharacterScript::BecomeWeaponBody() {
    if (!WeaponObj) return;
    WeaponScript* weapon = WeaponObj.get();
    if (specialWeaponType == ST::POWER_SUITS) {
        weapon->gameObject()->SetActive(false);
        // Only the battle's current player fighter asks for the suit; on any other fighter the
        // weapon is just hidden.
        if (MainScene* battle = MainScene::instance.get(); battle && battle->myChara.get() == this) battle->CreatePoweredSuit();
        return;
    }
    // The weapon no longer strikes as a blade: the sword lets go of its collider.
    if (Sword && Sword->weaponCollider.get() == weapon->GetComponent<engine::PolygonCollider2D>()) Sword->weaponCollider = nullptr;
    WeaponListManager* list = WeaponListManager::Instance();
    const float catalogueScale = list ? list->GetScale(weaponNo) : 1.0f;
    engine::Transform* wt = weapon->transform();
    transform()->set_localScale({kBodyFighterScale, kBodyFighterScale, kBodyFighterScale});
    wt->SetParent(transform(), false);
    // Effective size is the fighter's scale times this one: a catalogue scale of 50 with a pose
    // scale of 2 gives 100 here, and 0.01 * 100 = 1 in the units of the fighter's parent.
    const float s = catalogueScale * weapon->bodyPose.scale;
    wt->set_localScale({s, s, s});
    wt->set_localPosition(weapon->bodyPose.position);
    // The model is flat: it keeps facing the camera the way its fighter faces.
    auto* flat = weapon->GetComponent<FlatFacing>();
    if (!flat) flat = weapon->gameObject()->AddComponent<FlatFacing>();
    // A model drawn facing left is turned half round about the vertical axis, so that all models
    // start from the same facing; the angle then tilts it in the plane.
    flat->turn = engine::Quaternion::Euler(0, weapon->bodyPose.facesLeft ? 180.0f : 0.0f, weapon->bodyPose.angle);
    // Applied at once, so the pose is right before the colliders below are switched on.
    flat->LateUpdate();
    if (engine::GameObject* body = weapon->createWeaponOnlyCharaCollider.get()) {
        // The owner is set before the collider goes active, so its first contact already finds
        // this fighter.
        if (auto* hit = body->GetComponent<CharacterCollider>()) hit->chara = this;
        body->SetActive(true);
    }
    if (auto* collider = weapon->GetComponent<engine::PolygonCollider2D>()) {
        collider->set_held(false);
        // As a trigger it would pass through the floor; solid and under the fighter, it gives the
        // fighter's 2D body the weapon's shape.
        collider->set_isTrigger(false);
        collider->set_enabled(true);
    }
    weapon->gameObject()->set_tag("Untagged");
    weapon->gameObject()->set_layer(0);
    // Only these two are lifted; other weapon bodies keep their gravity and stay on the ground.
    // The velocity is cleared as well, because without gravity an earlier fall would otherwise
    // carry on from the new height until the drag used it up.
    if (specialWeaponType == ST::HELICOPTER || specialWeaponType == ST::FIGHTER_PLANE) {
        const engine::Vector3 p = transform()->localPosition();
        transform()->set_localPosition({p.x, kFlyingHeight, p.z});
        if (rigidbody2D) {
            rigidbody2D->set_velocity({});
            rigidbody2D->set_gravityScale(0);
            rigidbody2D->set_drag(kFlyingDrag);
        }
    }
    // In challenge mode the weapon's own camera replaces the fighter's reference, without being
    // switched on here. In every other case, including a weapon that brings no camera, the
    // fighter's present camera is switched off.
    if (GameSaveData::GetChallengeModeState() == GameSaveData::ChallengeModeState::ACTIVE && weapon->firstPersonCamera)
        firstPersonCamera = weapon->firstPersonCamera;
    else if (firstPersonCamera)
        firstPersonCamera->gameObject()->SetActive(false);
}

// Equips the suit fighter from nothing: old swords go, a new sword and the selected weapon are
// made and linked, and the kit is armed last. The position comes from defLocalPos, which must be
// set before the call.
void CharacterScript::PoweredSuitInit() {
    engine::Transform* tr = transform();
    tr->set_localPosition({defLocalPos.x, defLocalPos.y, 0});
    tr->set_localScale({POWERD_SUIT_SCALE, POWERD_SUIT_SCALE, POWERD_SUIT_SCALE});
    if (rigidbody2D) rigidbody2D->set_velocity({});
    if (Sword) engine::Destroy(Sword->gameObject());
    if (DualWieldSword) engine::Destroy(DualWieldSword->gameObject());
    Sword = nullptr;
    DualWieldSword = nullptr;
    DualWieldWeaponObj = nullptr;
    if (DrawScene* hub = DrawScene::Instance()) Sword = hub->InstantiateSword();
    // The hub may be absent or give no sword; a bare one is made then, since the rest of the
    // method uses Sword without testing it.
    if (!Sword) Sword = engine::GameObject::Create(SwordScript::PLAYER_SWORD_NAME)->AddComponent<SwordScript>();
    Sword->gameObject()->set_name(SwordScript::PLAYER_SWORD_NAME);
    weaponNo = GameSaveData::GetSelectWeaponNo();
    WeaponListManager* weapons = WeaponListManager::Instance();
    WeaponObj = weapons ? weapons->InstantiateWeapon(weaponNo) : nullptr;
    if (weapons) {
        // The suit takes controller 0 whatever weapon was selected, while the weapon kinds still
        // follow the selection.
        if (auto* animator = GetComponent<engine::Animator>()) animator->SetController(weapons->GetAnimatorController(0));
        SetWeaponKinds(weapons->GetType(weaponNo), weapons->GetSpecialWeaponType(weaponNo), weapons->IsCreateWeaponOnly(weaponNo));
    }
    if (rightHandAnchor) Sword->transform()->SetParent(rightHandAnchor.get(), false);
    if (WeaponObj) {
        WeaponObj->transform()->SetParent(Sword->transform(), false);
        WeaponObj->gameObject()->SetActive(false);
    }
    Sword->Init(this, false);
    // Passes on the type stored by SetWeaponKinds above, so it has to stay after that call.
    if (WeaponObj) WeaponObj->Init(weaponNo, WeaponType(), false);
    Sword->gameObject()->SetActive(false);
    // A quarter turn about the vertical axis points the model's forward along +x, the way the
    // player faces.
    tr->set_localEulerAngles({0, 90, 0});
    if (swordAttachPoint) {
        swordAttachPoint->SetParent(Sword->transform(), false);
        swordAttachPoint->SetAsFirstSibling();
    }
    Kit().SetTwoHandedSword(Sword->gameObject());
    // The action gates refuse a fighter that is knocked back, so the suit starts with these flags
    // cleared.
    isKockback = IsBlowOff = IsFall = false;
    WeaponSwitching();
    HideDrawing(Sword->transform());
    DamageCount = 0;
    if (GameSaveData::GetChallengeModeState() == GameSaveData::ChallengeModeState::ACTIVE && firstPersonCamera)
        firstPersonCamera->gameObject()->SetActive(true);
}
