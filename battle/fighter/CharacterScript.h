#pragma once
// The fighter: one component for the player and every enemy. The battle builds it from a
// template, sets its role flags and calls Init; from then on it rebuilds its State every frame
// from what its animation kit is busy with (except while guarding), keeps itself on its line of
// the platform, performs the actions the buttons and the enemy logic ask for, and falls when it
// is pushed past its edge. It moves only by impulses on its own 2D body (battle/scene/BattleFrame.h
// gives the frame those impulses are measured in). It holds the drawn sword in its right hand
// and the matched weapon under the sword.
//
// Action gate (Attack, AttackSpin, AttackJump, SpecialAttack, Throw): State IDLE, ATTACK or
// STAGGER, not stiffened, not knocked back, sword shown. Jump: IDLE, not knocked back, sword
// shown. Guard: IDLE, not knocked back. A refused action does nothing. Delayed steps are never
// cancelled by later actions.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/CreatureScript.h"
#include "battle/fighter/EnemyColorSet.h"
#include "battle/fighter/FighterAnimation.h"
#include "battle/gimmicks/Bom.h"
#include "drawing/WeaponListManager.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/DelayTween.h"

namespace engine {
class Camera;
class GameObject;
class Rigidbody2D;
class Transform;
}  // namespace engine
class CharacterAvater;
class CharacterSpecialAttack;
class MainScene;
class CreatureScript;
class EnemyColorSet;
class PoweredSuitScript;
class SwordScript;
class WeaponScript;

class CharacterScript : public engine::Component {
    ENGINE_COMPONENT(CharacterScript)
public:
    enum class StateType : int {
        SWITCH_WEAPON = 0,
        IDLE = 1,
        JUMP = 2,
        ATTACK = 3,
        DEFENSE = 4,
        DAMAGE = 5,
        STAGGER = 6,
        INJURE = 7,
        FALL = 8,
    };
    enum class MoveType : int { NONE = 0, RIGHT = 1, LEFT = 2 };

    static constexpr float DEFALUT_SCALE = 0.4f;
    static constexpr float BOSS_DEFALUT_SCALE = 0.76f;
    static constexpr float POWERD_SUIT_SCALE = 0.55f;
    static constexpr float BOMB_STAGE_SCALE = 0.9f;
    static constexpr float DEFENSE_BUTTON_TIME = 0.01f;
    // A plain attack lunges while the fighters stand farther apart than the shortest swing
    // reaches (battle/scene/BattleFrame.h). At 500 a lunge from the start left them some 290
    // apart, where both swung at the air; at 240 (a sword's reach) a creature whose claws or
    // club reach less stood close by swinging at the air for good.
    static constexpr float LUNGE_DISTANCE = 150.0f;
    static constexpr float LUNGE_IMPULSE = 1500.0f;
    static constexpr float JUMP_IMPULSE_X = 1125.0f, JUMP_IMPULSE_Y = 2625.0f;
    static constexpr float THROW_IMPULSE_X = 5000.0f, THROW_IMPULSE_Y = 500.0f, THROW_ANGULAR_IMPULSE = -10.0f;
    static constexpr float THROW_RELEASE_TIME = 0.26f, THROW_RESTORE_TIME = 0.455f;
    static constexpr float JUMP_KIT_DELAY = 0.01f, JUMP_IDLE_TIME = 1.5f, GUARD_TIME = 1.0f;
    static constexpr float SPECIAL_ATTACK_TIME = 2.3f;
    static constexpr float OUT_OF_BOUNDS_X = 2.0f, HOLD_Y = -10.0f, MAX_X = 1.8f, BONUS_MAX_X = -0.1f;
    static constexpr float THROWN_SWORD_LIFE = 3.0f;

    // Set in the template.
    engine::Ref<engine::Rigidbody2D> rigidbody2D;
    engine::Ref<engine::Transform> rightHandAnchor;
    engine::Ref<engine::Transform> leftHandAnchor;
    engine::Ref<engine::Transform> swordAttachPoint;
    engine::Ref<engine::GameObject> embodimentEffect;
    engine::Ref<engine::Camera> firstPersonCamera;
    bool myFlg = true;
    bool isBoss = false;
    bool isMultiEnemies = false;
    bool isZombie = false;
    bool hasCreature = false;
    engine::Ref<CharacterAvater> avater;        // optional: the skinnable body
    engine::Ref<CreatureScript> creature;       // optional: a creature's kind and weapon
    engine::Ref<EnemyColorSet> enemyColorSet;   // optional: a several-enemies fighter's colours
    engine::Ref<CharacterSpecialAttack> specialAttack;  // optional: the charge-and-beam attack
    std::vector<engine::Ref<PoweredSuitScript>> poweredSuitHand;  // the powered suit's fists
    engine::Ref<engine::GameObject> hitEffect;    // optional: spark template played where a hit lands
    engine::Ref<engine::GameObject> bloodEffect;  // optional: a boss's or group fighter's blood
    // The weapon model's scale under the sword and the hub hint's scale, so the weapon covers
    // the drawing as its hint did.
    float weaponHoldScale = 1.0f;
    float weaponHintScale = 1.0f;
    // The kit on this object (its ActionController), bound at Awake; without one the least
    // stand-in (arms and disarms, never busy). A copy of the fighter binds its own.
    struct AnimationSlot {
        std::shared_ptr<FighterAnimation> kit;
        AnimationSlot() = default;
        AnimationSlot(const AnimationSlot&) {}
        AnimationSlot& operator=(const AnimationSlot&) { return *this; }
    } animation;

    // Run-time state.
    StateType State = StateType::IDLE;
    engine::Ref<SwordScript> Sword;
    engine::Ref<WeaponScript> WeaponObj;
    engine::Ref<SwordScript> DualWieldSword;
    engine::Ref<WeaponScript> DualWieldWeaponObj;
    engine::Vector2 defLocalPos;
    bool IsStiffen = false;
    bool IsBlowOff = false;
    bool IsFall = false;
    bool IsFallRightBefore = false;
    int DamageCount = 0;
    int EnemyNo = 0;
    bool isKockback = false;
    int SkinNo = 0;
    int HP = 100;
    bool IsCreature = false;
    bool IsCreateWeaponOnly = false;
    float trampolineInterval = 0;
    bool isHitStairs = false;
    float hitStairsTime = 0;
    int tempSkinNoLongPlatform = -1;
    int weaponNo = 0;

    WeaponListManager::WeaponType WeaponType() const { return weaponType; }
    WeaponListManager::SpecialWeaponType SpecialWeaponType() const { return specialWeaponType; }
    void SetWeaponKinds(WeaponListManager::WeaponType type, WeaponListManager::SpecialWeaponType special, bool createOnly) {
        weaponType = type;
        specialWeaponType = special;
        IsCreateWeaponOnly = createOnly;
    }

    void Awake() override;
    void Update() override;

    void Init(int _skinNo, float _moveFullViewTime);
    // The powered-suit fighter that replaces the player (battle/fighter/CharacterWeaponBody.cpp).
    void PoweredSuitInit();
    void InitLongPlatform();
    void WeaponSwitching();
    void ResetWeaponAnim();
    void StopMoving();
    void SetActiveFirstPersonCamera(bool _value);
    static void AllObjSetEnemyLayer(engine::GameObject* obj);
    void ChangeEnemyColor();

    // Actions.
    void Attack();
    void AttackSpin();
    void AttackJump();
    void SpecialAttack();
    void Throw();
    void Jump();
    void Guard();
    void Idle();
    void AttackSE(bool _isThrow);
    void TurnAndDance();
    void Dance();
    void Injure();
    void Stagger();
    void Move(MoveType _moveType, float _speed);
    void Fall();
    // The run (or, for the powered suit and the dragon, the jump) onto the next area's floor,
    // back to the start line at x -0.8 over the move time; a create-weapon-only fighter that met
    // the stairs tips forward and back while it runs.
    void JumpMoveArea(float _moveTime);
    void RunMoveArea(float _speed, float _moveTime);
    void RotMoveAreaStairs();

    // Pushes and their sounds (battle/fighter/CharacterDamage.cpp). Every push is an impulse on
    // the body; knockbacks push straight back, against the fighter's facing.
    static constexpr float KNOCKBACK_LOCK_TIME = 0.5f;
    static constexpr float GUARD_PUSH = 1000.0f;
    static constexpr float BLOW_OFF_IMPULSE = 50000.0f, BLOW_OFF_RISE = 3.5f;
    static constexpr float TRAMPOLINE_INTERVAL = 0.6f;
    static constexpr float EDGE_X = 1.4f;  // a hit at or past this blows the victim off
    // Knockback of a hit (thrown sword, explosion of a kind, any other); 0 pushes nothing.
    static float KnockbackImpulse(bool boss, bool createWeaponOnly, bool thrown, bool explosion, Bom::BOM bom);
    void Damage(bool _throwFlg, bool _explodeFlg, Bom::BOM _bom);
    void ResetKnockback();
    void DefenseKnockback();
    void BlowOff();
    void Trampoline(engine::GameObject* _trampoline);
    void DamageSE();
    void DefenseSE();
    void PlayHitEffect(engine::Vector3 _pos);
    bool IsAtEdge() const;
    // A fallen fighter's body stops meeting the floor and the other fighters, so it always sinks
    // past the ring-out line (one landing back on the platform or on a pile of fighters would
    // keep its fight going for ever).
    void DropThroughFloor();

    bool IsSwordShown() const;
    bool ActionGate() const;
    // +1 for the player (facing +x), -1 for an enemy.
    float Facing() const { return myFlg ? 1.0f : -1.0f; }
    FighterAnimation& Kit();
private:
    void SwingStart();
    void RebuildState();
    void KeepPosition();
    void KeepOwnSide(engine::Vector3& p, const MainScene* battle);
    void FallTests();
    void Reveal();
    // The reveal's step for a weapon that is the fighter's body (CharacterWeaponBody.cpp).
    void BecomeWeaponBody();
    void DressEnemy(bool longPlatformSkin);
    void ReleaseThrow();
    void RestoreYaw();
    engine::Vector3 WorldForward() const;
    void Push(engine::Vector2 impulse);
    void StopSwords();
    // The pending end of the knockback lock-out; a copy of the fighter has none.
    struct PendingCall {
        engine::TweenHandle call;
        PendingCall() = default;
        PendingCall(const PendingCall&) {}
        PendingCall& operator=(const PendingCall&) { return *this; }
    } resetKnockback;
    WeaponListManager::WeaponType weaponType = WeaponListManager::WeaponType::TWO_HANDED_SWORD;
    WeaponListManager::SpecialWeaponType specialWeaponType = WeaponListManager::SpecialWeaponType::NONE;
};
