/*
 * Runs one fighter of the battle, player or enemy, from arming to its dance. Init builds the sword
 * and weapon, then timers draw the sword and, for the player, swap the drawing for the weapon
 * model. Each frame Update derives State from what the animation kit would accept, corrects the
 * position and, in battle, tests for a fall. Attacks, jumps and guards check State and the
 * knockback flag, start a kit action, and push the body or arm the blade; delayed calls finish
 * them. Awake must run before Init, which reads IsCreature and defLocalPos.
 */
#include "battle/fighter/CharacterScript.h"
#include "battle/fighter/CharacterSpecialAttack.h"

#include <vector>

#include "battle/MainScene.h"
#include "battle/WeaponScript.h"
#include "battle/fighter/EnemySwordListManager.h"
#include "battle/fighter/KitAnimation.h"
#include "battle/fighter/PlainAttackNumbers.h"
#include "drawing/SkinListManager.h"
#include "engine/animation/Animator.h"
#include "battle/scene/BattleFrame.h"
#include "battle/weapons/SwordScript.h"
#include "drawing/DrawScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/tween/DelayTween.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "presentation/AudioManager.h"

namespace {

using WT = WeaponListManager::WeaponType;
using ST = WeaponListManager::SpecialWeaponType;
using State = CharacterScript::StateType;
using engine::DelayTween;
using engine::Vector2;
using engine::Vector3;

// The least kit: arms and disarms the two-handed sword, never busy. It keeps a fighter without
// an animation kit playable (and is what the fighter falls back to before one is bound).
class StandInAnimation final : public FighterAnimation {
public:
    void StartAction(const std::string&) override {}
    void StartAttack(const FighterAttackRequest&) override {}
    void StartSwitch(const FighterSwitchRequest& r) override {
        right_ = r.rightWeapon;
        // A negative left number means "leave that hand as it is"; the right hand has no such
        // value and is always overwritten.
        left_ = r.leftWeapon < 0 ? left_ : r.leftWeapon;
        if (engine::GameObject* s = sword_.get()) s->SetActive(right_ == kTwoHandedSword);
    }
    void EndAction(const std::string&) override {}
    // Accepting everything makes RebuildState fall through to IDLE on each pass, so a fighter on
    // this kit can act again at the next Update.
    bool CanStartAction(const std::string&) const override { return true; }
    void SetMoveInput(Vector3) override {}
    void StopMovement() override {}
    void SetAnimationSpeed(float) override {}
    void SetStrafing(bool) override {}
    int RightWeapon() const override { return right_; }
    int LeftWeapon() const override { return left_; }
    // Only stores the object. Its visibility changes at the next StartSwitch, not here.
    void SetTwoHandedSword(engine::GameObject* sword) override { sword_ = sword; }
    void SetHandIK(bool) override {}
    void SetActionInteger(int) override {}
    void SetPlainAttackRange(std::pair<int, int>) override {}

private:
    int right_ = kUnarmed, left_ = kUnarmed;
    engine::Ref<engine::GameObject> sword_;
};

// Shooters stay where they stand. A bow shoots only as the triple bow; any other bow's attack is
// the swing alone, and without the lunge it could never reach anyone.
bool IsGround(WT t, ST s) { return t != WT::GUN && (t != WT::BOW || s != ST::BOW); }

// Special types that Attack keeps in place even when IsGround says yes, such as a BAZOOKA whose
// weapon type is not GUN.
bool NoLunge(ST s) {
    return s == ST::GATLING_GUN || s == ST::BAZOOKA || s == ST::TANK || s == ST::CRANE || s == ST::ELECTRIC_SCOOTER ||
           s == ST::HELICOPTER || s == ST::FIGHTER_PLANE || s == ST::DRAGON || s == ST::CAR;
}

// Init uses this to start both sides further apart when the player's weapon is one of these.
bool Flies(ST s) { return s == ST::HELICOPTER || s == ST::FIGHTER_PLANE || s == ST::DRAGON; }

// Looks at direct children only and deactivates them, so the drawing stays in the hierarchy under
// the sword.
void HideDrawingChildren(engine::Transform* sword) {
    for (engine::Transform* child : sword->children())
        if (child->gameObject()->CompareTag("Drawing")) child->gameObject()->SetActive(false);
}

// The weapon model at the size and place the hub's hint showed it, over the drawing.
void HangWeapon(WeaponScript* weapon, engine::Transform* sword, int weaponNo, float scale, float hintScale) {
    engine::Transform* t = weapon->transform();
    t->SetParent(sword, false);
    t->set_localScale({scale, scale, scale});
    t->set_localRotation(engine::Quaternion::identity());
    Vector2 offset;
    if (WeaponListManager* list = WeaponListManager::Instance()) offset = list->GetHintPosOffset(weaponNo);
    // The catalogue offset is in hint units and has to be scaled: an offset of (2, 1) with a
    // hintScale of 0.5 puts the weapon at (1, 0.5). The z of -1 sets it off from the drawing's
    // plane.
    t->set_localPosition({offset.x * hintScale, offset.y * hintScale, -1});
}

}  // namespace

// Binds the kit on first use and keeps it, so a kit that is already set is never replaced here.
// The second test catches a fighter without an ActionController, which means the reference
// returned is always valid.
FighterAnimation& CharacterScript::Kit() {
    if (!animation.kit) {
        if (auto* kit = GetComponent<engine::ActionController>()) animation.kit = std::make_shared<KitAnimation>(kit);
        if (!animation.kit) animation.kit = std::make_shared<StandInAnimation>();
    }
    return *animation.kit;
}

void CharacterScript::Awake() {
    if (!rigidbody2D) rigidbody2D = GetComponent<engine::Rigidbody2D>();
    // The start x, which KeepPosition also uses to put back a fighter that dropped too far. Later
    // cases override earlier ones: the player gets -0.8, on a bomb stage -1.0, and on a bonus
    // stage -0.4, a value that applies to both sides.
    defLocalPos = {myFlg ? -0.8f : 0.8f, 0};
    if (GameSaveData::GetStageObjectType() == GameSaveData::StageObjectType::BOMB) defLocalPos.x = myFlg ? -1.0f : 1.0f;
    if (GameSaveData::IsBonusStage()) defLocalPos.x = -0.4f;
    if (embodimentEffect) embodimentEffect->SetActive(false);
    IsCreature = hasCreature || creature;
    if (firstPersonCamera) firstPersonCamera->gameObject()->SetActive(false);
    (void)Kit();
}

// Can run again on the same fighter: it discards the old swords, arms anew and resets HP and the
// fall flags. The argument t delays the timed steps at the end. The player has to be initialised
// before the enemies, because an enemy's start place depends on the player's special weapon type.
void CharacterScript::Init(int _skinNo, float t) {
    SkinNo = _skinNo;
    const bool bomb = GameSaveData::GetStageObjectType() == GameSaveData::StageObjectType::BOMB;
    const float bombScale = bomb ? BOMB_STAGE_SCALE : 1.0f;
    engine::Transform* tr = transform();
    const MainScene* scene = MainScene::instance.get();
    if (myFlg) {
        tr->set_localPosition({defLocalPos.x, defLocalPos.y, 0});
        const float s = DEFALUT_SCALE * bombScale;
        tr->set_localScale({s, s, s});
        if (avater) avater->DressSavedSkin();
    } else {
        // A boss that is a creature keeps the ordinary scale; the bomb stage factor then applies
        // to whichever scale was chosen.
        const float s = (isBoss && !IsCreature ? BOSS_DEFALUT_SCALE : DEFALUT_SCALE) * bombScale;
        tr->set_localScale({s, s, s});
        // The boss and the group keep their templates' looks.
        const bool lastOfFifth = GameSaveData::GetHighLevel() % 5 == 0 && (!scene || scene->IsLastArea);
        // At high level 10 in the last area the test above is true and dressing is skipped; in an
        // earlier area of level 10, or at level 11, the enemy is dressed.
        if (avater && !lastOfFifth) DressEnemy(scene && scene->IsFirstLognPlatform);
    }
    if (rigidbody2D) rigidbody2D->set_velocity({});
    // Runs before the new sword is hung in the hand, so this walk covers the body and not the
    // sword made below.
    if (!myFlg) AllObjSetEnemyLayer(gameObject());
    if (rigidbody2D) rigidbody2D->set_velocity({});

    if (Sword) engine::Destroy(Sword->gameObject());
    if (DualWieldSword) engine::Destroy(DualWieldSword->gameObject());
    if (WeaponObj) engine::Destroy(WeaponObj->gameObject());
    Sword = nullptr;
    DualWieldSword = nullptr;
    WeaponObj = nullptr;
    // Needs no destroy of its own: its object hangs under the left sword and goes with it.
    DualWieldWeaponObj = nullptr;

    WeaponListManager* weapons = WeaponListManager::Instance();
    if (myFlg) {
        // The drawn sword comes from the hub; without one, or when it returns nothing, an empty
        // object with a SwordScript takes its place, so the code below can use Sword without a
        // test.
        if (DrawScene* hub = DrawScene::Instance()) Sword = hub->InstantiateSword();
        if (!Sword) Sword = engine::GameObject::Create(SwordScript::PLAYER_SWORD_NAME)->AddComponent<SwordScript>();
        Sword->gameObject()->set_name(SwordScript::PLAYER_SWORD_NAME);
        weaponNo = GameSaveData::GetSelectWeaponNo();
    } else {
        EnemySwordListManager* swords = EnemySwordListManager::Find();
        if (swords && swords->GetNum() > 0) Sword = swords->InstantiateRandomSword();
        if (!Sword) Sword = MainScene::InstantiateEnemySword();
        // An enemy shows its weapon model from the start, so its drawing is hidden at once. The
        // player's stays visible until Reveal.
        HideDrawingChildren(Sword->transform());
        weaponNo = 0;
        if (DebugManager::IsRecordVideo() && DebugManager::IsFixedEnemyWeapon())
            weaponNo = GameSaveData::GetDebugSelectEnemyWeapon();
        else if (weapons && !weapons->GetDefaultWeaponsNo().empty()) {
            const auto& pool = weapons->GetDefaultWeaponsNo();
            // The upper bound of Range is exclusive here, so a pool of four gives the indices 0 to
            // 3.
            weaponNo = pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        }
        // A creature fights with its own weapon, so the number drawn above is dropped before it is
        // saved.
        if (IsCreature) weaponNo = 0;
        // Attack reads this saved number back to choose an enemy's swing range, so it must be
        // stored after the last change to weaponNo.
        GameSaveData::SetSelectEnemyWeaponNo(weaponNo, true);
    }
    if (weapons) {
        IsCreateWeaponOnly = weapons->IsCreateWeaponOnly(weaponNo);
        specialWeaponType = weapons->GetSpecialWeaponType(weaponNo);
        // A creature keeps the weaponType it already has, since the catalogue entry for number 0
        // does not describe it.
        if (!IsCreature) weaponType = weapons->GetType(weaponNo);
        // POWER_SUITS borrows the controller of weapon 0; other special types use the one for
        // their own number.
        if (auto* animator = GetComponent<engine::Animator>(); animator && !IsCreature)
            animator->SetController(weapons->GetAnimatorController(specialWeaponType == ST::POWER_SUITS ? 0 : weaponNo));
        if (!IsCreature) WeaponObj = weapons->InstantiateWeapon(weaponNo);
    }
    if (IsCreature && creature) WeaponObj = creature->weaponObj;
    // Hidden until Reveal, so that the player is first seen holding the drawing.
    if (WeaponObj && myFlg) WeaponObj->gameObject()->SetActive(false);

    if (weaponType == WT::DUAL_WIELD && !IsCreature && weapons) {
        // The left hand gets no copy of the drawing: this sword starts as an empty object and
        // carries a second instance of the same weapon model.
        auto* left = engine::GameObject::Create(myFlg ? SwordScript::PLAYER_SWORD_NAME : SwordScript::ENEMY_SWORD_NAME);
        DualWieldSword = left->AddComponent<SwordScript>();
        if (leftHandAnchor) left->transform()->SetParent(leftHandAnchor.get(), false);
        DualWieldWeaponObj = weapons->InstantiateWeapon(weaponNo);
        if (DualWieldWeaponObj) HangWeapon(DualWieldWeaponObj.get(), left->transform(), weaponNo, weaponHoldScale, weaponHintScale);
        DualWieldSword->Init(this, true);
        if (DualWieldWeaponObj) DualWieldWeaponObj->Init(weaponNo, weaponType, true);
    }
    // Keeps the sword's local pose, so it moves to wherever the anchor is. This comes before the
    // weapon is hung, which matters for a creature's weapon because that one keeps its world pose.
    if (rightHandAnchor) Sword->transform()->SetParent(rightHandAnchor.get(), false);
    if (WeaponObj && IsCreature)
        WeaponObj->transform()->SetParent(Sword->transform(), true);  // the creature's own weapon stays as it is
    else if (WeaponObj)
        HangWeapon(WeaponObj.get(), Sword->transform(), weaponNo, weaponHoldScale, weaponHintScale);
    Sword->Init(this, false);
    if (WeaponObj && !IsCreature) WeaponObj->Init(weaponNo, weaponType, false);
    if (myFlg) {
        // Opposite yaws make the two sides face each other along x. RestoreYaw returns to the same
        // values after an attack has turned the body.
        tr->set_localEulerAngles({0, 90, 0});
    } else {
        Sword->ChangeColor();
        tr->set_localEulerAngles({0, -90, 0});
    }
    if (swordAttachPoint) {
        swordAttachPoint->SetParent(Sword->transform(), false);
        swordAttachPoint->SetAsFirstSibling();
    }
    // Has to follow the sword's creation, because a second Init would otherwise leave the kit with
    // the destroyed one.
    Kit().SetTwoHandedSword(Sword->gameObject());
    isKockback = IsBlowOff = IsFall = IsFallRightBefore = false;

    // The sword is drawn before the weapon appears: with t at 0.5 the switch comes at 1.8 seconds
    // and the player's Reveal at 3.0.
    DelayTween::DelayedCall(gameObject(), t + 1.3f, [this] { WeaponSwitching(); });
    if (myFlg) DelayTween::DelayedCall(gameObject(), t + 2.5f, [this] { Reveal(); });

    if (isMultiEnemies) ChangeEnemyColor();
    HP = 100;
    DamageCount = 0;
    const MainScene* battle = MainScene::instance.get();
    const bool longPlatform = battle && battle->IsLognPlatform;
    if (!longPlatform) {
        // Reads the player's type as its own Init left it. A flying player starts at -1.1 and its
        // enemy at 1.2 instead of the usual places; defLocalPos changes as well, so that
        // KeepPosition agrees with the new start.
        const bool playerFlies = battle && battle->myChara && Flies(battle->myChara->SpecialWeaponType());
        if (myFlg && Flies(specialWeaponType)) {
            defLocalPos.x = -1.1f;
            tr->set_localPosition({defLocalPos.x, defLocalPos.y, 0});
        } else if (!myFlg && playerFlies) {
            defLocalPos.x = 1.2f;
            tr->set_localPosition({defLocalPos.x, defLocalPos.y, 0});
        }
    }
    isHitStairs = false;
    State = State::IDLE;
}

// Any catalogue skin: a special one three times in ten (always on the first long platform, where
// the kept draw is used), else a random skin on each part.
void CharacterScript::DressEnemy(bool longPlatformSkin) {
    SkinListManager* skins = SkinListManager::Find();
    if (!skins || !avater) return;
    using T = SkinListManager::Type;
    // Parts left from an earlier skin would show through wherever the new choice sets nothing.
    avater->Clear();
    const int specials = skins->GetNum(T::SPECIAL);
    // The draws 70 to 99 pass, thirty of a hundred. With no special skins in the catalogue even
    // the first long platform falls through to random parts.
    if ((engine::Random::Range(0, 100) > 69 || longPlatformSkin) && specials > 0) {
        int no = engine::Random::Range(0, specials);
        if (longPlatformSkin && tempSkinNoLongPlatform >= 0) no = tempSkinNoLongPlatform;
        // A full set is stored as one number for each of the five parts, so it is put on part by
        // part; any other special skin is a single change.
        if (skins->IsFullset(T::SPECIAL, no)) {
            engine::Log::Info("敵：スペシャルスキン（フルセット）");
            if (auto parts = skins->GetFullsetSkinNoArray(T::SPECIAL, no))
                for (int p = 0; p < 5; ++p) avater->ChangeSkin(static_cast<T>(p), (*parts)[static_cast<size_t>(p)]);
        } else {
            engine::Log::Info("敵：スペシャルスキン");
            avater->ChangeSkin(T::SPECIAL, no);
        }
        return;
    }
    engine::Log::Info("敵：各パーツランダムスキン");
    for (int p = 0; p < 5; ++p) {
        const int n = skins->GetNum(static_cast<T>(p));
        // A part without catalogue skins is skipped, since an empty range has no number to draw.
        if (n > 0) avater->ChangeSkin(static_cast<T>(p), engine::Random::Range(0, n));
    }
}

void CharacterScript::ChangeEnemyColor() {
    if (!enemyColorSet || enemyColorSet->VariantCount() <= 0) return;
    engine::Log::Info("敵の色変え--------");
    enemyColorSet->Apply(engine::Random::Range(0, enemyColorSet->VariantCount()));
}

// Readies a fighter for the long platform without rearming it: HP, weapon and skin stay, while
// motion and the fall flags start afresh. The scale is the plain default, without the boss or bomb
// factor.
void CharacterScript::InitLongPlatform() {
    transform()->set_localScale({DEFALUT_SCALE, DEFALUT_SCALE, DEFALUT_SCALE});
    if (rigidbody2D) rigidbody2D->set_velocity({});
    if (!myFlg) AllObjSetEnemyLayer(gameObject());
    transform()->set_localEulerAngles({0, -90, 0});
    isHitStairs = isKockback = IsBlowOff = IsFall = IsFallRightBefore = false;
    DamageCount = 0;
}

// Swaps the drawing for the weapon model, with an effect over the change. The body change for
// weapon-only fighters comes last, when the model is already active.
void CharacterScript::Reveal() {
    if (!Sword) return;
    HideDrawingChildren(Sword->transform());
    if (WeaponObj) WeaponObj->gameObject()->SetActive(true);
    if (embodimentEffect) {
        engine::GameObject* fx = engine::Instantiate(embodimentEffect.get(), transform()->parent());
        fx->transform()->set_position(transform()->position() + Vector3{0, 600, -500});
        // Awake deactivated the template and a copy inherits that, so the effect has to be
        // switched on.
        fx->SetActive(true);
        DelayTween::DelayedCall(fx, 2.0f, [fx] { engine::Destroy(fx); });
    }
    if (weaponType == WT::DUAL_WIELD && DualWieldSword) DualWieldSword->gameObject()->SetActive(true);
    if (specialWeaponType == ST::GATLING_GUN && swordAttachPoint) {
        Vector3 p = swordAttachPoint->localPosition();
        // Only x moves for the gatling gun; y and z are read first and written back.
        swordAttachPoint->set_localPosition({-20, p.y, p.z});
    }
    if (IsCreateWeaponOnly) BecomeWeaponBody();
}

// Gives up without a retry when the kit is busy, and sends no request when the sword is already in
// hand, so a repeated call does not replay the draw.
void CharacterScript::WeaponSwitching() {
    FighterAnimation& kit = Kit();
    if (!kit.CanStartAction("SwitchWeapon")) return;
    if (kit.RightWeapon() != FighterAnimation::kTwoHandedSword) {
        FighterSwitchRequest r;
        kit.StartSwitch(r);
    }
    // Covers the enemy's left sword only; the player's is shown by Reveal together with the weapon
    // model.
    if (!myFlg && weaponType == WT::DUAL_WIELD && DualWieldSword) DualWieldSword->gameObject()->SetActive(true);
}

void CharacterScript::ResetWeaponAnim() {
    FighterAnimation& kit = Kit();
    // One armed hand is enough to need the switch. The request names both hands, so neither keeps
    // its weapon.
    if (kit.RightWeapon() != FighterAnimation::kUnarmed || kit.LeftWeapon() != FighterAnimation::kUnarmed) {
        FighterSwitchRequest r;
        r.side = "Dual";
        r.leftWeapon = FighterAnimation::kUnarmed;
        r.rightWeapon = FighterAnimation::kUnarmed;
        kit.StartSwitch(r);
    }
    StopMoving();
    if (weaponType == WT::DUAL_WIELD && DualWieldSword) DualWieldSword->gameObject()->SetActive(false);
}

void CharacterScript::StopMoving() {
    FighterAnimation& kit = Kit();
    kit.SetMoveInput({});
    kit.StopMovement();
}

// The battle camera gets the opposite of the value, so exactly one of the two is on when both
// exist.
void CharacterScript::SetActiveFirstPersonCamera(bool _value) {
    if (firstPersonCamera) firstPersonCamera->gameObject()->SetActive(_value);
    if (MainScene* battle = MainScene::instance.get())
        if (battle->camera) battle->camera->gameObject()->SetActive(!_value);
}

void CharacterScript::AllObjSetEnemyLayer(engine::GameObject* obj) {
    const int layer = engine::LayerMask::NameToLayer("EnemyCharacter");
    // An unknown layer name gives a negative number, which must not reach set_layer; the objects
    // then keep their layers.
    if (layer < 0 || !obj) return;
    // An explicit stack instead of recursion visits the object itself and then its descendants at
    // any depth.
    std::vector<engine::Transform*> stack{obj->transform()};
    while (!stack.empty()) {
        engine::Transform* t = stack.back();
        stack.pop_back();
        t->gameObject()->set_layer(layer);
        for (engine::Transform* c : t->children()) stack.push_back(c);
    }
}

// ---------------------------------------------------------------- per frame

void CharacterScript::Update() {
    // The order matters: the state is derived first, so FallTests can overwrite it with FALL in
    // the same frame. DEFENSE is left alone because the kit plays a guard as "Jump" and could not
    // tell the two apart; Guard's timer ends it.
    if (State != State::DEFENSE) RebuildState();
    KeepPosition();
    if (GameManager* game = GameManager::Instance(); game && game->CurrentState() == GameManager::StateType::BATTLE) FallTests();
    // Repeated each frame for these weapon types, so hand IK switched on elsewhere does not
    // outlast the next Update.
    if (weaponType == WT::DUAL_WIELD || weaponType == WT::HUMMER || weaponType == WT::TWO_HANDED_BLUNT_INSTRUMENT)
        Kit().SetHandIK(false);
    if (trampolineInterval > 0) trampolineInterval -= engine::Time::deltaTime();
}

void CharacterScript::RebuildState() {
    const FighterAnimation& kit = Kit();
    // The first refused action decides, so the order is a ranking: a kit that refuses both
    // "Knockback" and "Attack" gives DAMAGE, one that refuses only "Attack" and "Jump" gives
    // ATTACK. Weapon-only fighters and POWER_SUITS never get JUMP from here.
    if (!kit.CanStartAction("Knockback")) State = State::DAMAGE;
    else if (!kit.CanStartAction("SwitchWeapon")) State = State::SWITCH_WEAPON;
    else if (!kit.CanStartAction("Attack")) State = State::ATTACK;
    else if (!kit.CanStartAction("DiveRoll")) State = State::FALL;
    else if (IsCreateWeaponOnly || specialWeaponType == ST::POWER_SUITS) State = State::IDLE;
    else State = kit.CanStartAction("Jump") ? State::IDLE : State::JUMP;
}

// Works on a copy of the local position and writes it once at the end. Each side is limited only
// towards the opponent, so a fighter can still be driven off its own end, which FallTests looks
// for.
void CharacterScript::KeepPosition() {
    engine::Transform* t = transform();
    Vector3 p = t->localPosition();
    // A fighter that has dropped below HOLD_Y is parked at that height and at its start x instead
    // of falling without end.
    if (p.y < HOLD_Y) {
        p.x = defLocalPos.x;
        p.y = HOLD_Y;
    }
    const MainScene* battle = MainScene::instance.get();
    if (myFlg) {
        p.x = std::min(p.x, MAX_X);
        GameManager* game = GameManager::Instance();
        if (GameSaveData::IsBonusStage() && game && game->CurrentState() == GameManager::StateType::BATTLE)
            p.x = std::min(p.x, BONUS_MAX_X);
        if (!IsBlowOff) p.z = 0;
    } else {
        p.x = std::max(p.x, -MAX_X);
        if (!IsBlowOff) {
            static constexpr float kZ[] = {0, 0.2f, -0.2f, 0.1f, -0.1f};
            // Gives the members of a group slightly different depths: EnemyNo 2 stands at -0.2,
            // and a number outside 0 to 4 at 0. A blown-off fighter keeps its own z so that it can
            // fly out of its lane.
            p.z = EnemyNo >= 0 && EnemyNo < 5 ? kZ[EnemyNo] : 0.0f;
        }
    }
    // Comes after the limits above, since it may only tighten the x they allow.
    KeepOwnSide(p, battle);
    if (p != t->localPosition()) t->set_localPosition(p);
    // The camera takes the body's rotation plus 15 degrees about x, renewed each frame while it is
    // active so that it follows turns.
    if (firstPersonCamera && firstPersonCamera->gameObject()->activeSelf())
        firstPersonCamera->transform()->set_rotation(t->rotation() * engine::Quaternion::Euler(15, 0, 0));
}

// Fighters never pass each other in the fight. One that flew over the other (a jump attack off a
// trampoline carries an enemy across the whole platform) would land behind it, facing away:
// its swings and lunges then go the wrong way for good, and so do the other's, and the fight
// can no longer end. The one moving towards the other is held on its own side and its way
// across stops there, so it comes down just in front of the other and pushes nobody along.
void CharacterScript::KeepOwnSide(Vector3& p, const MainScene* battle) {
    GameManager* game = GameManager::Instance();
    if (!battle || !game || game->CurrentState() != GameManager::StateType::BATTLE || !rigidbody2D) return;
    // A fighter that is falling or blown off is no obstacle, and is not held back itself.
    auto standing = [](const CharacterScript* c) { return c && !c->IsFall && !c->IsBlowOff; };
    if (!standing(this)) return;
    const Vector2 v = rigidbody2D->velocity();
    // Movement away from the opponent passes freely, so knockback is never stopped here.
    if (myFlg ? v.x <= 0 : v.x >= 0) return;
    // Scales the body width by the fighter's own size, so a larger boss keeps a larger distance.
    // The absolute value allows for a mirrored x scale.
    auto halfWidth = [](const CharacterScript* c) {
        return 0.5f * BattleFrame::kFighterBodyWidth * std::fabs(c->transform()->localScale().x);
    };
    float bound = myFlg ? MAX_X : -MAX_X;
    if (myFlg) {
        // The tightest limit wins. With the nearest enemy at 0.5 and both half widths at 0.1, the
        // player stops at 0.3; with no enemy standing, the bound remains MAX_X.
        for (const auto& e : battle->enemyCharas)
            if (standing(e.get())) bound = std::min(bound, e->transform()->localPosition().x - halfWidth(e.get()) - halfWidth(this));
        if (p.x <= bound) return;
    } else {
        const CharacterScript* me = battle->myChara.get();
        if (!standing(me)) return;
        bound = me->transform()->localPosition().x + halfWidth(me) + halfWidth(this);
        if (p.x >= bound) return;
    }
    p.x = bound;
    // The vertical speed is kept so that a fighter stopped in mid-air still comes down.
    rigidbody2D->set_velocity({0, v.y});
}

void CharacterScript::FallTests() {
    // The fall has already begun: FALL is set again because RebuildState has just replaced it, and
    // the return keeps the fall and its rotation from restarting each frame.
    if (IsFall) {
        State = State::FALL;
        return;
    }
    const float x = transform()->localPosition().x;
    // Each side can fall only at its own end: the player to the left, an enemy to the right.
    const bool out = myFlg ? x <= -OUT_OF_BOUNDS_X : x >= OUT_OF_BOUNDS_X;
    if (out) {
        Fall();
        Vector3 e = transform()->localEulerAngles();
        transform()->set_localEulerAngles({-1, e.y, e.z});
        const MainScene* battle = MainScene::instance.get();
        using CT = CreatureScript::CreatureType;
        const bool flier = creature && (creature->creatureType == CT::GIANT_BEE || creature->creatureType == CT::ONE_EYED_BAT);
        float a = -140.0f;
        // On the bonus roulette the tilt depends on the body: -70 for non-creatures and the two
        // fliers, -140 for a golem, -170 for other creatures. Elsewhere it is -140 for everyone.
        if (battle && battle->IsBonusRoulette)
            a = !IsCreature || !creature ? -70.0f : creature->creatureType == CT::GOLEM ? -140.0f : flier ? -70.0f : -170.0f;
        const float time = IsCreature && creature && !flier ? 1.2f : 0.7f;
        DelayTween::RotateLocal(gameObject(), {a, e.y, e.z}, time).SetEase(engine::EaseType::EaseInQuad);
    } else if (IsBlowOff) {
        // A blown-off fighter falls where it is, without having crossed the line, and tips over
        // faster: 90 degrees in 0.2 seconds.
        Fall();
        Vector3 e = transform()->localEulerAngles();
        transform()->set_localEulerAngles({-1, e.y, e.z});
        DelayTween::RotateLocal(gameObject(), {-90, e.y, e.z}, 0.2f).SetEase(engine::EaseType::EaseOutQuad);
    }
}

void CharacterScript::Fall() {
    IsFall = true;
    DropThroughFloor();
    Kit().SetHandIK(false);
    Kit().StartAction("DiveRoll");
}

// ---------------------------------------------------------------- actions

bool CharacterScript::IsSwordShown() const { return Sword && Sword->gameObject()->activeSelf(); }

// ATTACK is allowed, so one attack can follow another before the first is over. The sword must be
// visible, which blocks new attacks after a throw or during a special attack until their timers
// show it again.
bool CharacterScript::ActionGate() const {
    const bool state = State == State::IDLE || State == State::ATTACK || State == State::STAGGER;
    return state && !IsStiffen && !isKockback && IsSwordShown();
}

Vector3 CharacterScript::WorldForward() const { return transform()->forward(); }

void CharacterScript::Push(Vector2 impulse) {
    if (rigidbody2D) rigidbody2D->AddForce(impulse, engine::ForceMode2D::Impulse);
}

// The shared start of a swing. Hit counts are cleared before the colliders go on, so hits of the
// last swing do not count against this one. Creatures get neither a trail nor a left blade.
void CharacterScript::SwingStart() {
    if (!Sword) return;
    Sword->ClearHitCount();
    Sword->SetActiveCollider(true);
    if (!IsCreature) {
        Sword->StartTrail();
        if (weaponType == WT::DUAL_WIELD && DualWieldSword) {
            DualWieldSword->ClearHitCount();
            DualWieldSword->SetActiveCollider(true);
            DualWieldSword->StartTrail();
        }
    }
    AttackSE(false);
    isKockback = false;
}

void CharacterScript::Attack() {
    if (!ActionGate()) return;
    engine::Log::Info("Attack");
    StopMoving();
    MainScene* battle = MainScene::instance.get();
    if (myFlg && battle) battle->IsMoveTouch = false;
    FighterAttackRequest r;
    // An enemy's type comes from the number Init saved, because a creature's weaponType was not
    // taken from the catalogue. Without a catalogue, weaponType stands in.
    const WT kind = myFlg ? weaponType : [this] {
        WeaponListManager* list = WeaponListManager::Instance();
        return list ? list->GetType(GameSaveData::GetSelectEnemyWeaponNo()) : weaponType;
    }();
    // Has to precede StartAttack, so that the kit has this weapon's or creature's range when the
    // attack begins.
    Kit().SetPlainAttackRange(IsCreature && creature ? PlainAttackNumbers::ForCreature(creature->creatureType)
                                                     : PlainAttackNumbers::ForWeapon(kind));
    Kit().StartAttack(r);
    // The weapon's own part (shots, hook, fists, charge); the swing below comes with it.
    if (WeaponObj) WeaponObj->PlayAttack(specialWeaponType, weaponType, transform()->parent(), poweredSuitHand);
    const bool lunge = !GameSaveData::IsBonusStage() && IsGround(weaponType, specialWeaponType) && !NoLunge(specialWeaponType);
    if (lunge && battle && battle->myChara) {
        CharacterScript* nearest = battle->GetEnemyCharaNearestMe();
        if (nearest) {
            // The player's distance to its nearest enemy decides for whichever side is attacking.
            // Up close nobody lunges, which keeps the fighters from shoving each other.
            const float d = Vector3::Distance(battle->myChara->transform()->position(), nearest->transform()->position());
            if (d > LUNGE_DISTANCE) {
                Vector3 f = WorldForward().normalized() * LUNGE_IMPULSE;
                Push({f.x, f.y});
            }
        }
    }
    SwingStart();
}

void CharacterScript::AttackSpin() {
    if (!ActionGate()) return;
    StopMoving();
    if (myFlg)
        if (MainScene* b = MainScene::instance.get()) b->IsMoveTouch = false;
    FighterAttackRequest r;
    r.number = 9;
    Kit().StartAttack(r);
    SwingStart();
    // Face the opponent again once the spin is over: a check each frame that hands a copy of
    // itself on (a callback holding itself through a shared pointer would never be freed).
    struct SpinOver {
        CharacterScript* self;
        void operator()() const {
            // A kit that always accepts "Attack" passes at the first check and the yaw is restored
            // at once; otherwise the check repeats until the attack is over.
            if (self->Kit().CanStartAction("Attack")) {
                self->RestoreYaw();
                return;
            }
            DelayTween::DelayedCall(self->gameObject(), 0.0f, *this);
        }
    };
    DelayTween::DelayedCall(gameObject(), 0.0f, SpinOver{this});
}

void CharacterScript::AttackJump() {
    if (!ActionGate()) return;
    StopMoving();
    if (myFlg)
        if (MainScene* b = MainScene::instance.get()) b->IsMoveTouch = false;
    FighterAttackRequest r;
    r.number = 8;
    Kit().StartAttack(r);
    // Facing sets the sign of the horizontal push, so the same constants serve both sides, as they
    // do in Jump.
    Push({Facing() * JUMP_IMPULSE_X, JUMP_IMPULSE_Y});
    SwingStart();
}

void CharacterScript::SpecialAttack() {
    if (!ActionGate()) return;
    StopMoving();
    if (myFlg)
        if (MainScene* b = MainScene::instance.get()) b->IsMoveTouch = false;
    FighterAttackRequest r;
    r.number = 11;
    Kit().StartAttack(r);
    // Hides both swords and skips SwingStart, so the blades take no part; specialAttack does the
    // work until the timer brings them back.
    for (SwordScript* s : {Sword.get(), DualWieldSword.get()}) {
        if (!s) continue;
        s->ClearHitCount();
        s->gameObject()->SetActive(false);
        s->StopTrail();
    }
    if (specialAttack) specialAttack->Play();
    isKockback = false;
    DelayTween::DelayedCall(gameObject(), SPECIAL_ATTACK_TIME, [this] {
        GameManager* game = GameManager::Instance();
        // Once the battle is over the timer leaves the pose alone, so a late call cannot turn a
        // fighter that is already dancing. TurnAndDance stops specialAttack itself.
        if (!game || game->CurrentState() != GameManager::StateType::BATTLE) return;
        if (Sword) Sword->gameObject()->SetActive(true);
        if (DualWieldSword) DualWieldSword->gameObject()->SetActive(true);
        RestoreYaw();
        if (specialAttack) specialAttack->Stop();
    });
}

void CharacterScript::Throw() {
    if (!ActionGate()) return;
    State = State::ATTACK;
    if (Kit().RightWeapon() != FighterAnimation::kTwoHandedSword) return;
    StopMoving();
    if (myFlg)
        if (MainScene* b = MainScene::instance.get()) b->IsMoveTouch = false;
    if (!Sword) return;
    FighterAttackRequest r;
    r.side = "Throw";
    Kit().StartAttack(r);
    Sword->ClearHitCount();
    AttackSE(true);
    // Cleared at the start of the throw, so a set flag at release time means a knockback came
    // during the wind-up, and the sword then stays in the hand.
    isKockback = false;
    DelayTween::DelayedCall(gameObject(), THROW_RELEASE_TIME, [this] {
        if (!isKockback) ReleaseThrow();
    });
    DelayTween::DelayedCall(gameObject(), THROW_RESTORE_TIME, [this] {
        // Harmless after a cancelled throw, where the sword was never hidden.
        if (Sword) Sword->gameObject()->SetActive(true);
        RestoreYaw();
    });
}

// Throws a copy and hides the original, so the hand, the kit and Sword keep pointing at the same
// object. The copy takes the held pose under the hand first and then moves to the fighter's parent
// with its world pose kept, so it starts where the hand is.
void CharacterScript::ReleaseThrow() {
    if (!Sword) return;
    engine::Transform* held = Sword->transform();
    engine::GameObject* copy = engine::Instantiate(held->gameObject(), held->parent(), false);
    copy->transform()->set_localPosition(held->localPosition());
    copy->transform()->set_localRotation(held->localRotation());
    copy->transform()->SetParent(transform()->parent(), true);
    copy->SetActive(true);
    auto* thrown = copy->GetComponent<SwordScript>();
    thrown->InitThrow(this, weaponType == WT::DUAL_WIELD);
    // The new tag lets a collision tell a thrown weapon from a held one. Only direct children are
    // retagged.
    for (engine::Transform* child : copy->transform()->children())
        if (child->gameObject()->CompareTag("Weapon")) child->gameObject()->set_tag("WeaponThrow");
    // Replaces the hand's rotation but not its position, so each throw starts from the same angle
    // whatever the pose; blunt two-handed weapons start turned by -70 degrees.
    copy->transform()->set_localRotation(weaponType == WT::TWO_HANDED_BLUNT_INSTRUMENT ? engine::Quaternion::Euler(0, -70, 0)
                                                                                      : engine::Quaternion::identity());
    // Its blades fly with its own body now, not with the hand.
    for (auto& c : thrown->drawingColliderList)
        if (c) c->set_held(false);
    if (thrown->weaponCollider) thrown->weaponCollider->set_held(false);
    // The body is added once the colliders are released from the hand, and mass and gravity are
    // set before the impulses because the resulting speed depends on the mass.
    auto* body = copy->AddComponent<engine::Rigidbody2D>();
    body->set_mass(BattleFrame::kThrownSwordMass);
    body->set_gravityScale(BattleFrame::BodyGravityScale(BattleFrame::kThrownSwordGravityScale));
    body->AddForce({Facing() * THROW_IMPULSE_X, THROW_IMPULSE_Y}, engine::ForceMode2D::Impulse);
    body->AddTorque(THROW_ANGULAR_IMPULSE, engine::ForceMode2D::Impulse);
    thrown->SetActiveCollider(true);
    thrown->StartTrail();
    Sword->gameObject()->SetActive(false);
    // Its flight ends when it has left the platform below the ring-out line, or after a while.
    DelayTween::DelayedCall(copy, THROWN_SWORD_LIFE, [copy] { engine::Destroy(copy); });
}

void CharacterScript::RestoreYaw() {
    Vector3 e = transform()->localEulerAngles();
    transform()->set_localEulerAngles({e.x, myFlg ? 90.0f : -90.0f, e.z});
}

void CharacterScript::Jump() {
    // Stricter than ActionGate: a jump starts from IDLE alone, so it cannot interrupt an attack.
    if (State != State::IDLE || isKockback || !IsSwordShown()) return;
    State = State::JUMP;
    if (Sword) Sword->StopTrail();
    if (DualWieldSword) DualWieldSword->StopTrail();
    Push({Facing() * JUMP_IMPULSE_X, JUMP_IMPULSE_Y});
    isKockback = false;
    // The push comes at once and the kit's jump follows after a delay. The later timer goes back
    // to idle only from JUMP, so a hit or a fall in between is not overwritten.
    DelayTween::DelayedCall(gameObject(), JUMP_KIT_DELAY, [this] { Kit().StartAction("Jump"); });
    DelayTween::DelayedCall(gameObject(), JUMP_IDLE_TIME, [this] {
        if (State == State::JUMP) Idle();
    });
}

void CharacterScript::Guard() {
    if (State != State::IDLE || isKockback) return;
    State = State::DEFENSE;
    Kit().StartAction("Jump");
    if (Sword) Sword->StopTrail();
    if (DualWieldSword) DualWieldSword->StopTrail();
    isKockback = false;
    DelayTween::DelayedCall(gameObject(), GUARD_TIME, [this] {
        // A fall during the guard changes State, and the timer then leaves it alone.
        if (State == State::DEFENSE) Idle();
    });
}

void CharacterScript::Idle() {
    // Ends a running injury first, so that the kit is free to take "Idle".
    Kit().EndAction("Injure");
    State = State::IDLE;
    Kit().StartAction("Idle");
}

void CharacterScript::Injure() {
    State = State::INJURE;
    Kit().StartAction("Injure");
    DelayTween::DelayedCall(gameObject(), 3.0f, [this] {
        Idle();
        // Lifts the stiffness that ActionGate refuses on, so attacks are possible again after
        // these three seconds.
        IsStiffen = false;
    });
}

void CharacterScript::Stagger() { Kit().StartAction("GetHit"); }

void CharacterScript::Move(MoveType _moveType, float _speed) {
    if (_moveType == MoveType::NONE) {
        StopMoving();
        return;
    }
    if (_moveType == MoveType::LEFT) Kit().SetStrafing(true);
    // The sign of _speed gives the direction; the move type does not turn it.
    Kit().SetMoveInput({_speed, 0, 0});
}

void CharacterScript::AttackSE(bool _isThrow) {
    AudioManager* audio = AudioManager::Instance();
    if (!audio) return;
    using SE = AudioManager::SE_INDEX;
    const ST s = specialWeaponType;
    // The laser gun, flamethrower and dragon are not listed by special type, so they reach their
    // sounds below only when weaponType is GUN or BOW; otherwise they get the swing sound.
    const bool shooter = weaponType == WT::GUN || weaponType == WT::BOW || s == ST::GATLING_GUN || s == ST::BAZOOKA ||
                         s == ST::CRANE || s == ST::CHAIN_SAW || s == ST::HELICOPTER || s == ST::FIGHTER_PLANE ||
                         s == ST::QUADRUPLE_ROCKET_LAUNCHER;
    // Comes before the shooter test, so a thrown gun sounds like a throw and not like a shot.
    if (_isThrow) {
        audio->SePlay(SE::THROW, false, 0, 0.5f, 1, 0.2f);
        return;
    }
    if (shooter) {
        switch (s) {
            case ST::NONE: audio->SePlay(SE::ATTACK_GUN, false, 0, 1); break;
            case ST::LASER_GUN: audio->SePlay(SE::LASER, false, 0, 1); break;
            case ST::FLAMETHROWER:
            case ST::DRAGON: audio->SePlay(SE::FLAME, false, 0, 1); break;
            case ST::CRANE: audio->SePlay(SE::CRANE, false, 0, 1, 1, 0.2f); break;
            case ST::CHAIN_SAW: audio->SePlay(SE::CHAINSAW, false, 0, 0.2f, 1, 0.3f); break;
            default: break;
        }
        return;
    }
    // Keeps a machine gun whose weapon type is not GUN from getting the swing sound; as a GUN it
    // already ended silently in the switch.
    if (s == ST::MACHINE_GUN) return;
    audio->SePlay(SE::ATTACK_SWING_1, false, 0, 1, 1, 0.3f);
}

void CharacterScript::TurnAndDance() {
    // Freezes the place but not the rotation, which the turn still needs; FreezeAll follows when
    // the turn is complete. The scooter and the rocket launcher stop before the turn and do not
    // dance.
    if (rigidbody2D) rigidbody2D->set_constraints(engine::RigidbodyConstraints2D::FreezePosition);
    Vector3 p = transform()->localPosition();
    transform()->set_localPosition({p.x, 0, p.z});
    if (specialAttack) specialAttack->Stop();
    if (specialWeaponType == ST::ELECTRIC_SCOOTER || specialWeaponType == ST::QUADRUPLE_ROCKET_LAUNCHER) return;
    DelayTween::RotateLocal(gameObject(), {0, 180, 0}, 0.5f).OnComplete([this] {
        transform()->set_localEulerAngles({0, 180, 0});
        if (rigidbody2D) rigidbody2D->set_constraints(engine::RigidbodyConstraints2D::FreezeAll);
        Dance();
    });
}

void CharacterScript::Dance() {
    State = State::INJURE;
    // The upper bound is exclusive, so one of the numbers 1 to 6 is chosen.
    Kit().SetActionInteger(engine::Random::Range(1, 7));
}
