#pragma once
// The new-attack screen's figure: the player's avatar in the saved skins, holding a sword, that
// performs the fighter's attacks on the animation kit without fighting. It has no 2D body (the
// screen lies over the battle, whose physics it must not touch): the jump attack's hop is a
// short arc of its own.
#include <memory>

#include "battle/fighter/FighterAnimation.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/tween/DelayTween.h"

class CharacterAvater;

class PreviewCharacterScript : public engine::Component {
    ENGINE_COMPONENT(PreviewCharacterScript)
public:
    enum class StateType : int {
        SWITCH_WEAPON = 0, IDLE = 1, JUMP = 2, ATTACK = 3, DEFENSE = 4, DAMAGE = 5, STAGGER = 6, INJURE = 7, FALL = 8,
    };
    static constexpr int JUMP_ATTACK_NUMBER = 8;
    static constexpr int SPIN_ATTACK_NUMBER = 9;
    static constexpr int SPECIAL_ATTACK_NUMBER = 11;
    static constexpr float SPECIAL_ATTACK_TIME = 2.3f;
    // The hop of the jump attack, in screen units, and its time up and down.
    static constexpr float HOP_HEIGHT = 120.0f;
    static constexpr float HOP_TIME = 0.35f;
    static constexpr float SWING_SE_DELAY = 0.3f;

    // Set in the template.
    engine::Ref<engine::GameObject> hitEffect;
    engine::Ref<engine::GameObject> bloodEffect;  // may be absent
    engine::Ref<engine::GameObject> embodimentEffect;
    engine::Ref<engine::GameObject> specialAttack;  // the charge glow shown during the special attack
    engine::Ref<CharacterAvater> avater;
    engine::Ref<engine::GameObject> Sword;
    bool myFlg = true;

    // Run-time state.
    engine::Vector2 defLocalPos;
    StateType State = StateType::IDLE;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // Dresses the figure in the saved skins.
    void Init();
    void AttackJump();
    void AttackSpin();
    void SpecialAttack();
    void StopMoving();
    void AttackSE(bool _isThrow);
    FighterAnimation& Kit();

private:
    void StartAttack(int number);
    void FaceForward();
    struct AnimationSlot {
        std::shared_ptr<FighterAnimation> kit;
        AnimationSlot() = default;
        AnimationSlot(const AnimationSlot&) {}
        AnimationSlot& operator=(const AnimationSlot&) { return *this; }
    } animation;
    float baseY = 0;
    bool resetForward = false;
    engine::TweenHandle specialEnd;
};
