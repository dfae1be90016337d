#include "battle/screens/PreviewCharacterScript.h"

#include "battle/fighter/CharacterAvater.h"
#include "battle/fighter/KitAnimation.h"
#include "engine/Transform.h"
#include "engine/animation/ActionController.h"
#include "presentation/AudioManager.h"

namespace {
// Arms and disarms, never busy: a figure without the kit still leads its screen on.
class StillFigure final : public FighterAnimation {
public:
    void StartAction(const std::string&) override {}
    void StartAttack(const FighterAttackRequest&) override {}
    void StartSwitch(const FighterSwitchRequest& r) override { right_ = r.rightWeapon; }
    void EndAction(const std::string&) override {}
    // Accepting every action makes Update settle on IDLE and lets a pending turn forward happen on
    // the next frame.
    bool CanStartAction(const std::string&) const override { return true; }
    void SetMoveInput(engine::Vector3) override {}
    void StopMovement() override {}
    void SetAnimationSpeed(float) override {}
    void SetStrafing(bool) override {}
    int RightWeapon() const override { return right_; }
    int LeftWeapon() const override { return kUnarmed; }
    void SetTwoHandedSword(engine::GameObject*) override {}
    void SetHandIK(bool) override {}
    void SetActionInteger(int) override {}
    void SetPlainAttackRange(std::pair<int, int>) override {}

private:
    int right_ = kUnarmed;
};
}  // namespace

// The kit is made on first use and then kept, so a controller added after the first call is not
// picked up.
FighterAnimation& PreviewCharacterScript::Kit() {
    if (!animation.kit) {
        if (auto* kit = GetComponent<engine::ActionController>()) animation.kit = std::make_shared<KitAnimation>(kit);
        if (!animation.kit) animation.kit = std::make_shared<StillFigure>();
    }
    return *animation.kit;
}

void PreviewCharacterScript::Awake() {
    const engine::Vector3 p = transform()->localPosition();
    defLocalPos = {p.x, p.y};
    // The ground height for every hop; it is taken once, so a hop cut short cannot shift it.
    baseY = p.y;
    for (auto* effect : {hitEffect.get(), bloodEffect.get(), embodimentEffect.get(), specialAttack.get()})
        if (effect) effect->SetActive(false);
}

// The delayed call holds a plain pointer to this object and must not outlive it.
void PreviewCharacterScript::OnDestroy() { specialEnd.Kill(); }

void PreviewCharacterScript::Init() {
    if (avater) avater->DressSavedSkin();
}

void PreviewCharacterScript::Update() {
    FighterAnimation& k = Kit();
    // The kit refuses a new attack while one is running, so the turn waits until the spin has
    // ended. It stands before the DEFENSE return and so works in that state too.
    if (resetForward && k.CanStartAction("Attack")) {
        resetForward = false;
        FaceForward();
    }
    // DEFENSE is not derived from the kit; it stays until something else changes the state.
    if (State == StateType::DEFENSE) return;
    // The first refused action names the state, so the order is a priority: a kit that refuses
    // both Attack and Jump gives ATTACK, not JUMP.
    if (!k.CanStartAction("Knockback")) State = StateType::DAMAGE;
    else if (!k.CanStartAction("SwitchWeapon")) State = StateType::SWITCH_WEAPON;
    else if (!k.CanStartAction("Attack")) State = StateType::ATTACK;
    else if (!k.CanStartAction("DiveRoll")) State = StateType::FALL;
    else if (!k.CanStartAction("Jump")) State = StateType::JUMP;
    else State = StateType::IDLE;
}

void PreviewCharacterScript::StopMoving() {
    Kit().SetMoveInput({});
    Kit().StopMovement();
}

void PreviewCharacterScript::StartAttack(int number) {
    StopMoving();
    // The sword is drawn at once: the figure never switches weapons.
    if (auto* kit = GetComponent<engine::ActionController>()) kit->rightWeapon = engine::ActionController::TWO_HANDED_SWORD;
    if (Sword) Sword->SetActive(true);
    FighterAttackRequest r;
    r.number = number;
    Kit().StartAttack(r);
}

void PreviewCharacterScript::AttackJump() {
    StartAttack(JUMP_ATTACK_NUMBER);
    engine::GameObject* go = gameObject();
    // A repeat may come while the last hop is in the air. Its tween is stopped and the figure put
    // back on the ground, so the new hop starts from baseY.
    engine::DelayTween::Kill(go);
    transform()->set_localPosition({transform()->localPosition().x, baseY, transform()->localPosition().z});
    // Only y is tweened, which leaves x free for the screen to place the figure. The way down
    // starts when the rise completes, so a whole hop takes twice HOP_TIME.
    engine::DelayTween::MoveLocalY(go, baseY + HOP_HEIGHT, HOP_TIME)
        .SetEase(engine::EaseType::EaseOutQuad)
        .OnComplete([this] {
            engine::DelayTween::MoveLocalY(gameObject(), baseY, HOP_TIME).SetEase(engine::EaseType::EaseInQuad);
        });
    AttackSE(false);
}

void PreviewCharacterScript::AttackSpin() {
    StartAttack(SPIN_ATTACK_NUMBER);
    AttackSE(false);
    resetForward = true;  // faces forward again once the spin is over (Update)
}

void PreviewCharacterScript::SpecialAttack() {
    StartAttack(SPECIAL_ATTACK_NUMBER);
    // StartAttack has just shown the sword; the special effect takes its place until the delayed
    // call swaps them back.
    if (Sword) Sword->SetActive(false);
    if (specialAttack) specialAttack->SetActive(true);
    // An ending still pending from an earlier special attack would cut this one's effect short.
    specialEnd.Kill();
    specialEnd = engine::DelayTween::DelayedCall(gameObject(), SPECIAL_ATTACK_TIME, [this] {
        if (Sword) Sword->SetActive(true);
        FaceForward();
        if (specialAttack) specialAttack->SetActive(false);
    });
}

void PreviewCharacterScript::FaceForward() {
    const engine::Vector3 e = transform()->localEulerAngles();
    // Forward is a quarter turn to one side or the other, chosen by myFlg; the other two angles
    // are kept.
    transform()->set_localEulerAngles({e.x, myFlg ? 90.0f : -90.0f, e.z});
}

void PreviewCharacterScript::AttackSE(bool) {
    if (AudioManager* audio = AudioManager::Instance())
        audio->SePlay(AudioManager::SE_INDEX::ATTACK_SWING_1, false, 0, 1, 1, SWING_SE_DELAY);
}
