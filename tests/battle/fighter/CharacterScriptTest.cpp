// The fighter's action gates, the throw's timings and the state rebuild, on a fighter with a
// scripted animation kit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "tests/WorldTest.h"

namespace {

using State = CharacterScript::StateType;

// Answers as told and records what it is asked to do.
class ScriptedKit final : public FighterAnimation {
public:
    // Names in the order they were asked for. Attacks are written as "Attack" plus the number,
    // with "Throw" added for a throw, so a plain swing and a throw never share an entry.
    std::vector<std::string> started;
    std::vector<std::string> busy;  // actions that cannot start now
    // The default lets a throw pass its weapon check; the throw test switches to kUnarmed to make
    // that check fail.
    int right = kTwoHandedSword;

    void StartAction(const std::string& a) override { started.push_back(a); }
    void StartAttack(const FighterAttackRequest& r) override {
        // Number -1 becomes "Attack-1", and with the side "Throw" it becomes "Attack-1Throw"; a
        // spin's number 9 becomes "Attack9". The expectations below use these spellings.
        started.push_back("Attack" + std::to_string(r.number) + (r.side == "Throw" ? "Throw" : ""));
    }
    void StartSwitch(const FighterSwitchRequest& r) override { right = r.rightWeapon; }
    void EndAction(const std::string&) override {}
    // A name in busy is refused and the rest are accepted. Tests use a refusal to say that the
    // action is under way, because the fighter rebuilds its State from these answers.
    bool CanStartAction(const std::string& a) const override {
        for (const auto& b : busy)
            if (b == a) return false;
        return true;
    }
    void SetMoveInput(engine::Vector3) override {}
    void StopMovement() override {}
    void SetAnimationSpeed(float) override {}
    void SetStrafing(bool) override {}
    int RightWeapon() const override { return right; }
    int LeftWeapon() const override { return kUnarmed; }
    void SetTwoHandedSword(engine::GameObject*) override {}
    void SetHandIK(bool) override {}
    void SetActionInteger(int) override {}
    void SetPlainAttackRange(std::pair<int, int>) override {}
    // Compares whole strings, so counting "Attack-1" leaves out "Attack-1Throw".
    int Count(const std::string& a) const {
        int n = 0;
        for (const auto& s : started) n += s == a ? 1 : 0;
        return n;
    }
};

class CharacterScriptTest : public WorldTest {
protected:
    // The fighter hangs under the anchor and the held sword under the fighter. That nesting is
    // what lets Throws() tell a released copy from the sword in the hand. The Weapon child with
    // its collider is in place before SwordScript is added and initialised.
    void SetUp() override {
        WorldTest::SetUp();
        anchor = engine::GameObject::Create("CharaCreateAnchor");
        engine::GameObject* go = engine::GameObject::Create("Fighter", anchor->transform());
        // There is no floor in this scene, so without this the fighter would fall while the frames
        // run.
        go->AddComponent<engine::Rigidbody2D>()->set_gravityScale(0);
        chara = go->AddComponent<CharacterScript>();
        kit = std::make_shared<ScriptedKit>();
        chara->animation.kit = kit;
        engine::GameObject* swordGo = engine::GameObject::Create(SwordScript::PLAYER_SWORD_NAME, go->transform());
        engine::GameObject* weapon = engine::GameObject::Create("Weapon", swordGo->transform());
        weapon->set_tag("Weapon");
        weapon->AddComponent<engine::PolygonCollider2D>();
        sword = swordGo->AddComponent<SwordScript>();
        sword->Init(chara, false);
        swordGo->SetActive(true);
        chara->Sword = sword;
    }
    // Looks only at direct children of the anchor, so the held sword, one level deeper, is not
    // counted. A copy already marked for destruction can still be listed as a child and is
    // skipped.
    int Throws() const {
        int n = 0;
        for (engine::Transform* t : anchor->transform()->children())
            if (t->gameObject()->GetComponent<SwordScript>() && !t->gameObject()->IsDestroyPending()) ++n;
        return n;
    }

    engine::GameObject* anchor = nullptr;
    CharacterScript* chara = nullptr;
    SwordScript* sword = nullptr;
    std::shared_ptr<ScriptedKit> kit;
};

TEST_F(CharacterScriptTest, GatesOfTheActions) {
    struct Case {
        State state;
        bool stiffen, knockback, swordShown;
        bool attack, jump, guard;
    } cases[] = {
        {State::IDLE, false, false, true, true, true, true},
        {State::ATTACK, false, false, true, true, false, false},    // a swing may follow a swing
        {State::STAGGER, false, false, true, true, false, false},
        {State::JUMP, false, false, true, false, false, false},
        {State::DEFENSE, false, false, true, false, false, false},
        {State::DAMAGE, false, false, true, false, false, false},
        {State::IDLE, true, false, true, false, true, true},        // stiffened: only jump and guard
        {State::IDLE, false, true, true, false, false, false},      // knocked back: nothing
        {State::IDLE, false, false, false, false, false, true},     // sword hidden: only the guard
    };
    for (const Case& c : cases) {
        // Runs before each of the three actions, because an accepted action changes State and
        // would spoil the next check of the same row.
        auto setUp = [&] {
            chara->State = c.state;
            chara->IsStiffen = c.stiffen;
            chara->isKockback = c.knockback;
            sword->gameObject()->SetActive(c.swordShown);
            kit->started.clear();
        };
        setUp();
        chara->Attack();
        EXPECT_EQ(kit->Count("Attack-1"), c.attack ? 1 : 0) << static_cast<int>(c.state);
        setUp();
        chara->Jump();
        // An accepted jump shows as a change into JUMP. The row that starts in JUMP therefore
        // reads as refused whatever Jump() does, and the same holds for Guard() and the DEFENSE
        // row.
        EXPECT_EQ(chara->State == State::JUMP && c.state != State::JUMP, c.jump) << static_cast<int>(c.state);
        setUp();
        chara->Guard();
        EXPECT_EQ(chara->State == State::DEFENSE && c.state != State::DEFENSE, c.guard) << static_cast<int>(c.state);
    }
}

// The check that turns the fighter back after a spin runs each frame until the spin is over and
// then lets go of itself (the sanitizer build reports a check that keeps itself alive).
TEST_F(CharacterScriptTest, AfterASpinTheFighterFacesTheOpponentAgain) {
    chara->State = State::IDLE;
    chara->myFlg = true;
    // A refused "Attack" stands for the spin still playing; clearing the list later is what ends
    // it.
    kit->busy = {"Attack"};
    chara->AttackSpin();
    ASSERT_EQ(kit->Count("Attack9"), 1);
    // An angle that differs from the final 90, so a check that turned the fighter back too early
    // would show at once.
    chara->transform()->set_localEulerAngles({0, 10, 0});
    Frames(5);
    EXPECT_NEAR(chara->transform()->localEulerAngles().y, 10.0f, 1e-3f) << "still spinning";
    kit->busy.clear();
    Frames(2);
    EXPECT_NEAR(chara->transform()->localEulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(CharacterScriptTest, GuardHoldsDefenseThroughTheRebuildForOneSecond) {
    chara->Guard();
    kit->busy = {"Knockback"};  // a knockback reported while guarding does not end the guard
    // 30 frames are 0.5 s, well inside the guard's second.
    Frames(30);
    EXPECT_EQ(chara->State, State::DEFENSE);
    kit->busy.clear();
    // 62 frames in all, about 1.03 s: the guard has run out and, with nothing busy, the rebuild
    // falls to IDLE.
    Frames(32);
    EXPECT_EQ(chara->State, State::IDLE);
    // With the guard over, one frame is enough for State to follow the kit: "Attack" refused gives
    // ATTACK, then "Jump" refused gives JUMP.
    kit->busy = {"Attack"};
    Frames(1);
    EXPECT_EQ(chara->State, State::ATTACK);
    kit->busy = {"Jump"};
    Frames(1);
    EXPECT_EQ(chara->State, State::JUMP);
    // "Jump" is still in busy here, so the IDLE that follows comes from this flag and not from the
    // kit.
    chara->IsCreateWeaponOnly = true;  // never airborne in the rebuild
    Frames(1);
    EXPECT_EQ(chara->State, State::IDLE);
}

TEST_F(CharacterScriptTest, TheThrowLeavesTheHandAt0_26sAndTheSwordIsBackAt0_455s) {
    chara->Throw();
    EXPECT_EQ(chara->State, State::ATTACK);
    EXPECT_EQ(kit->Count("Attack-1Throw"), 1);
    Frames(15);  // 0.25 s
    EXPECT_EQ(Throws(), 0);
    EXPECT_TRUE(sword->gameObject()->activeSelf());
    // 17 frames in all. The release at 0.26 s falls between this check and the one at 15 frames.
    Frames(2);  // 0.283 s
    ASSERT_EQ(Throws(), 1);
    EXPECT_FALSE(sword->gameObject()->activeSelf());
    SwordScript* thrown = nullptr;
    // The held sword is a child of the fighter, so the SwordScript found directly under the anchor
    // is the thrown one.
    for (engine::Transform* t : anchor->transform()->children())
        if (auto* s = t->gameObject()->GetComponent<SwordScript>()) thrown = s;
    ASSERT_NE(thrown, nullptr);
    ASSERT_TRUE(thrown->weaponCollider);
    // The copy's collider carries its own tag in place of the held sword's "Weapon", so whatever
    // it strikes can tell a throw from a swing.
    EXPECT_TRUE(thrown->weaponCollider->gameObject()->CompareTag("WeaponThrow"));
    EXPECT_TRUE(thrown->weaponCollider->enabled());
    EXPECT_GT(thrown->GetComponent<engine::Rigidbody2D>()->velocity().x, 1000.0f);
    // 27 frames since the throw began, just short of 0.455 s; the single frame after it crosses
    // that time.
    Frames(10);  // 0.45 s
    EXPECT_FALSE(sword->gameObject()->activeSelf());
    Frames(1);  // 0.467 s
    EXPECT_TRUE(sword->gameObject()->activeSelf());
}

TEST_F(CharacterScriptTest, AHitBeforeTheReleaseKeepsTheSwordInTheHandAndAThrowNeedsTheTwoHandedWeapon) {
    chara->Throw();
    // About 0.17 s, before the release at 0.26 s. The 10 frames after the hit bring the total to
    // 0.33 s, when the sword would otherwise be gone.
    Frames(10);
    chara->isKockback = true;
    Frames(10);
    EXPECT_EQ(Throws(), 0);
    EXPECT_TRUE(sword->gameObject()->activeSelf());

    // A knocked-back fighter is refused its actions, and started still holds the first throw, so
    // both are reset before the second attempt.
    chara->isKockback = false;
    chara->State = State::IDLE;
    kit->right = FighterAnimation::kUnarmed;
    kit->started.clear();
    chara->Throw();
    // Without the two-handed weapon the state still becomes ATTACK, but the kit is asked for
    // nothing and no copy appears in the next 0.5 s.
    EXPECT_EQ(chara->State, State::ATTACK);
    EXPECT_TRUE(kit->started.empty());
    Frames(30);
    EXPECT_EQ(Throws(), 0);
}

TEST_F(CharacterScriptTest, AFallenFighterSinkingBelowTheWorldIsHeldAtMinus10) {
    // The starting x of 0.3 differs from the default of -0.8, so the test sees that both
    // coordinates are put back: x from defLocalPos and y to -10.
    chara->defLocalPos = {-0.8f, 0};
    chara->transform()->set_localPosition({0.3f, -10.5f, 0});
    Frames(1);
    EXPECT_FLOAT_EQ(chara->transform()->localPosition().x, -0.8f);
    EXPECT_FLOAT_EQ(chara->transform()->localPosition().y, -10.0f);
}

}  // namespace
