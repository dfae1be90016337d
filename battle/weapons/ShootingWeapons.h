#pragma once
// The shooting weapons: each fire operation of a weapon hands its anchor and itself to the
// weapon's pattern component, which then calls the weapon's single shot at its own pace
// (resumable routines in scaled game time). A second Shot while a burst runs starts a second
// burst beside it, except for the dragon, which fires one burst at a time.
//
//   component            fired by                              sequence after Shot
//   GatlingScript        GATLING_GUN                            10 x (0.05 s, fire), barrel spins 20 turns in 0.7 s
//   HelicopterScript     HELICOPTER, MACHINE_GUN                10 x (0.05 s, fire with a random spread)
//   DragonScript         DRAGON                                 0.2 s, then 10 x (0.05 s, fire)
//   BazookaScript        BAZOOKA, ROCKET_PUNCH                  lag, hide rocket, fire, 1.2 s - lag, show rocket
//   BowScript            BOW                                    3 x (0.3 s, fire)
//   FlameThrowerScript   FLAMETHROWER (through the plain gun)   20 x (0.05 s, fire)
//   FighterPlaneScript   FIGHTER_PLANE, QUADRUPLE_ROCKET_LAUNCHER  fire, hide missile, 1.2 s, show missile
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
class WeaponScript;

class GatlingScript : public engine::Component {
    ENGINE_COMPONENT(GatlingScript)
public:
    static constexpr int SHOT_NUM = 10;
    static constexpr float SHOT_INTERVAL = 0.05f;
    static constexpr float BARREL_TURN = 7200.0f, BARREL_TIME = 0.7f;
    static constexpr float BLUR_HEIGHT = 50.0f;

    engine::Ref<engine::GameObject> barrel;  // template
    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
    // The height offset of the next shot: a burst sweeps up and down.
    static float shotBlur();
};

class HelicopterScript : public engine::Component {
    ENGINE_COMPONENT(HelicopterScript)
public:
    static constexpr int SHOT_NUM = 10;
    static constexpr float SHOT_INTERVAL = 0.05f;
    static constexpr float HOVER_HEIGHT = 0.002f, HOVER_TIME = 1.5f;
    static constexpr float ROTOR_SPEED = -3000.0f;  // degrees a second about each rotor's own y

    engine::Ref<engine::GameObject> floatObj;              // template
    std::vector<engine::Ref<engine::GameObject>> propellerObjs;  // template
    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void OnEnable() override;
    void Update() override;
    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
};

class DragonScript : public engine::Component {
    ENGINE_COMPONENT(DragonScript)
public:
    static constexpr const char* ANIM_IDLE_NAME = "isIdling";
    static constexpr const char* ANIM_ATTACK_NAME = "isAttacking";
    static constexpr int shotNum = 10;
    static constexpr float FIRST_WAIT = 0.2f, SHOT_INTERVAL = 0.05f;

    engine::Ref<engine::Animator> animator;  // template; optional
    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
    void ChangeAttackAnim();
    void ChangeIdleAnim();
    engine::Animator* GetAnimator() const;
    // The two flags as the animator reads them.
    bool IsAttacking() const { return isAttacking; }
    bool IsIdling() const { return isIdling; }

private:
    void SetFlags(bool idling, bool attacking);
    bool isIdling = true;
    bool isAttacking = false;
};

class BazookaScript : public engine::Component {
    ENGINE_COMPONENT(BazookaScript)
public:
    static constexpr float RELOAD_TIME = 1.2f;

    float lag = 0.0f;                        // template: from the attack to the shot
    engine::Ref<engine::GameObject> ballet;  // template: the loaded rocket
    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
};

class BowScript : public engine::Component {
    ENGINE_COMPONENT(BowScript)
public:
    static constexpr int SHOT_NUM = 3;
    static constexpr float SHOT_INTERVAL = 0.3f;
    static constexpr float BLUR_HEIGHT = 20.0f;

    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
    static float shotBlur();
};

class FlameThrowerScript : public engine::Component {
    ENGINE_COMPONENT(FlameThrowerScript)
public:
    static constexpr int SHOT_NUM = 20;
    static constexpr float SHOT_INTERVAL = 0.05f;

    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
};

class FighterPlaneScript : public engine::Component {
    ENGINE_COMPONENT(FighterPlaneScript)
public:
    static constexpr float RELOAD_TIME = 1.2f;
    static constexpr float HOVER_HEIGHT = 0.003f, HOVER_TIME = 1.5f;

    engine::Ref<engine::GameObject> ballet;    // template: the loaded missile
    engine::Ref<engine::GameObject> floatObj;  // template: the body that hovers
    engine::Ref<WeaponScript> weaponScript;
    engine::Ref<engine::Transform> createAnchor;

    void OnEnable() override;
    void Shot(WeaponScript* _weaponScript, engine::Transform* _createAnchor);
    engine::Routine _Shot();
};
