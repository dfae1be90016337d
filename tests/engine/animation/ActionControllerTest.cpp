// The character-animation kit: can-start answers, action lengths, attack numbers, weapons,
// the animator's parameters and the rig's anchors and hand pull.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/animation/ActionController.h"
#include "engine/animation/Animator.h"
#include "engine/animation/HandIK.h"
#include "engine/animation/MovementController.h"
#include "engine/animation/PuppetRig.h"
#include "engine/animation/WeaponController.h"

using namespace engine;

namespace {

// The two keys turn bone 1 from 0 to 90 degrees over the clip's length, so playing a clip visibly
// moves the right hand. The physics-order test depends on that motion.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop = false) {
    auto c = std::make_shared<AnimationClip>();
    c->name = name;
    c->length = length;
    c->loop = loop;
    c->AddKey(ClipChannel::BoneAngle, 1, 0.0f, 0.0f);
    c->AddKey(ClipChannel::BoneAngle, 1, length, 90.0f);
    return c;
}

// An arm on a torso: enough to pose, anchor and pull.
std::shared_ptr<Skeleton> Arms() {
    auto s = std::make_shared<Skeleton>();
    // Bones are numbered in the order they are added: Torso is 0 and UpperArmR is 1. Clip() and
    // pose.angles[1] use that number directly, so a bone inserted before UpperArmR would turn the
    // wrong joint.
    s->Add("Torso", "", {0, 1});
    s->Add("UpperArmR", "Torso", {0, 0.5f});
    s->Add("LowerArmR", "UpperArmR", {0, -0.3f});
    s->Add("HandR", "LowerArmR", {0, -0.3f});
    s->Add("UpperArmL", "Torso", {0, 0.5f});
    s->Add("LowerArmL", "UpperArmL", {0, -0.3f});
    s->Add("HandL", "LowerArmL", {0, -0.3f});
    return s;
}

// The clip lengths here are what the waits in the tests are measured against, so changing one
// means checking the Run() calls too. Attack states exist for 1, 2, 3 and 10 only; the gap at 9 is
// what the fallback check needs.
std::shared_ptr<AnimatorController> TestController() {
    auto c = std::make_shared<AnimatorController>();
    c->name = "Test";
    c->defaultState = "Idle";
    c->Set("Idle", Clip("Idle", 1.0f, true));
    c->Set("Run", Clip("Run", 0.5f, true));
    for (const char* a : {"Attack1", "Attack2", "Attack3", "Attack10"}) c->Set(a, Clip(a, 0.5f), "Idle");
    c->Set("Knockback", Clip("Knockback", 0.3f));
    c->Set("Arm", Clip("Arm", 0.2f));
    c->Set("Disarm", Clip("Disarm", 0.2f));
    c->Set("DiveRoll", Clip("DiveRoll", 0.5f));
    c->Set("Jump", Clip("Jump", 0.4f));
    c->Set("Injure", Clip("Injure", 1.0f, true));
    c->Set("Dance1", Clip("Dance1", 1.0f, true));
    c->Set("Dance2", Clip("Dance2", 1.0f, true));
    c->transitions = {{"Action", 1, "Dance1"}, {"Action", 2, "Dance2"}};
    return c;
}

// One fighter with the whole kit wired by hand, sharing a single rig, animator and hand pull
// between its components. The raw pointers are replaced by each SetUp(), so none may be kept
// across a call to it.
class ActionControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        Random::InitState(7);
        GameObject* go = GameObject::Create("Fighter");
        rig = go->AddComponent<PuppetRig>();
        rig->skeleton = Arms();
        ik = go->AddComponent<HandIK>();
        ik->gripOffset = {0, 0.2f};  // back along the forearm, within the left arm's reach
        rig->handIK = ik;
        animator = go->AddComponent<Animator>();
        animator->rig = rig;
        animator->set_runtimeAnimatorController(TestController());
        weapons = go->AddComponent<WeaponController>();
        movement = go->AddComponent<MovementController>();
        kit = go->AddComponent<ActionController>();
        kit->animator = animator;
        kit->weaponController = weapons;
        kit->movementController = movement;
        kit->handIK = ik;
        sword = GameObject::Create("Sword");
        // The sword starts hidden, so a test that finds it active knows the kit showed it.
        sword->SetActive(false);
        weapons->twoHandedSword = sword;
        Engine::Get().Step(kStep);  // starts the components
    }
    // Adding one half rounds to the nearest whole step, because the float division can land just
    // under an integer. 0.05 s is 3 steps and 0.3 s is 18.
    void Run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) Engine::Get().Step(kStep);
    }

    static constexpr float kStep = 1.0f / 60.0f;
    PuppetRig* rig = nullptr;
    HandIK* ik = nullptr;
    Animator* animator = nullptr;
    WeaponController* weapons = nullptr;
    MovementController* movement = nullptr;
    ActionController* kit = nullptr;
    GameObject* sword = nullptr;
};

// Each row starts one action and lists which others may then start. A running Knockback, for
// instance, refuses only a second Knockback, while Injure lets in Knockback and SwitchWeapon but
// no attack, roll or jump.
TEST_F(ActionControllerTest, CanStartTable) {
    struct Case {
        const char* running;  // action started first, "" for none; "Airborne" for no ground
        bool knockback, switchWeapon, attack, diveRoll, jump;
    };
    const Case cases[] = {
        {"", true, true, true, true, true},
        {"Attack", true, true, false, true, true},
        {"Knockback", false, true, true, true, true},
        {"SwitchWeapon", true, false, false, false, false},
        {"DiveRoll", true, true, false, false, false},
        {"Injure", true, true, false, false, false},
        {"Airborne", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        // The framework has already called this once for the test; calling it again gives each row
        // a new fighter, so an action or ground check from the previous row cannot affect the
        // answers.
        SetUp();
        const std::string running = c.running;
        if (running == "Airborne") {
            // No action is started here. Only the ground answer changes, and of the five columns
            // only Jump depends on it.
            movement->groundCheck = [] { return false; };
        } else if (running == "SwitchWeapon") {
            ASSERT_TRUE(kit->StartAction(running, SwitchRequest{"Switch", "None", -1, 1}));
        } else if (!running.empty()) {
            ASSERT_TRUE(kit->StartAction(running)) << running;
        }
        // Three steps put the action under way but well short of its end, since the shortest clip
        // is 0.2 s.
        Run(0.05f);
        EXPECT_EQ(kit->CanStartAction("Knockback"), c.knockback) << running;
        EXPECT_EQ(kit->CanStartAction("SwitchWeapon"), c.switchWeapon) << running;
        EXPECT_EQ(kit->CanStartAction("Attack"), c.attack) << running;
        EXPECT_EQ(kit->CanStartAction("DiveRoll"), c.diveRoll) << running;
        EXPECT_EQ(kit->CanStartAction("Jump"), c.jump) << running;
        // Refused means refused: nothing changes.
        if (!c.attack) {
            const std::string before = animator->currentState();
            EXPECT_FALSE(kit->StartAction("Attack", AttackRequest{}));
            EXPECT_EQ(animator->currentState(), before);
        }
        EXPECT_TRUE(kit->CanStartAction("Idle"));
        EXPECT_TRUE(kit->CanStartAction("GetHit"));
    }
}

TEST_F(ActionControllerTest, AnActionLastsItsClipOverTheAnimationSpeedThenTheBodyMovesAgain) {
    // The two waits bracket the expected end at 0.6 s: the action is still active at 0.5 s and
    // over at 0.65 s.
    kit->animationSpeed = 0.5f;
    ASSERT_TRUE(kit->StartAction("Knockback", HitRequest{1, {0, 0, -1}, 8, 4, true}));
    EXPECT_EQ(kit->lastHitRequest().force, 8.0f);
    Run(0.5f);  // 0.3 s of clip at half speed is 0.6 s
    EXPECT_TRUE(kit->IsActive("Knockback"));
    EXPECT_FALSE(kit->CanStartAction("Knockback"));
    Run(0.15f);
    EXPECT_FALSE(kit->IsActive("Knockback"));
    EXPECT_TRUE(kit->CanStartAction("Knockback"));
    EXPECT_EQ(animator->currentState(), "Idle");

    kit->animationSpeed = 1.0f;
    // With no action running, the move input alone picks the state: Run while it is set, Idle once
    // it is cleared.
    kit->moveInput = {1, 0, 0};
    Run(0.05f);
    EXPECT_EQ(animator->currentState(), "Run");
    kit->moveInput = {};
    Run(0.05f);
    EXPECT_EQ(animator->currentState(), "Idle");

    // Injure holds until ended; Idle ends it too.
    ASSERT_TRUE(kit->StartAction("Injure"));
    // Two seconds is twice the length of the looping Injure clip, so reaching the clip's end is
    // shown not to end the action.
    Run(2.0f);
    EXPECT_TRUE(kit->IsActive("Injure"));
    kit->StartAction("Idle");
    EXPECT_FALSE(kit->IsActive("Injure"));
    EXPECT_EQ(animator->currentState(), "Idle");
}

// Within a range of several numbers the kit must not pick the same one twice in a row, yet must
// still reach all of them. The range 1 to 2 is the tightest case, as it has to alternate.
TEST_F(ActionControllerTest, PlainAttackNumbers) {
    struct Case {
        int first, last;
    };
    for (Case c : {Case{1, 6}, Case{1, 2}, Case{1, 3}}) {
        // The range is captured by value because the kit keeps the function after this iteration's
        // c is gone.
        kit->plainAttackNumbers = [c] { return std::pair<int, int>{c.first, c.last}; };
        std::set<int> seen;
        int previous = kit->ChoosePlainAttackNumber();
        for (int i = 0; i < 300; ++i) {
            // 300 draws leave ample room for each number of the widest range, six, to turn up,
            // which the size of the set confirms afterwards.
            const int n = kit->ChoosePlainAttackNumber();
            EXPECT_NE(n, previous) << c.first << ".." << c.last;
            EXPECT_GE(n, c.first);
            EXPECT_LE(n, c.last);
            seen.insert(n);
            previous = n;
        }
        EXPECT_EQ(static_cast<int>(seen.size()), c.last - c.first + 1);
    }
    // A fixed number repeats (and returns at all), unset means 1, and a throw is 10.
    kit->plainAttackNumbers = [] { return std::pair<int, int>{1, 1}; };
    EXPECT_EQ(kit->ChoosePlainAttackNumber(), 1);
    EXPECT_EQ(kit->ChoosePlainAttackNumber(), 1);
    kit->plainAttackNumbers = nullptr;
    EXPECT_EQ(kit->ChoosePlainAttackNumber(), 1);
    // The -1 leaves the number to the kit, and the Throw side makes it 10 even though the plain
    // range is unset.
    ASSERT_TRUE(kit->StartAction("Attack", AttackRequest{"Attack", "Throw", -1}));
    EXPECT_EQ(kit->previousAttackNumber(), 10);
    EXPECT_EQ(animator->currentState(), "Attack10");
    // A number the controller has no state for plays its first attack.
    Run(0.6f);
    // The 0.6 s wait outlasts the 0.5 s throw, since an attack is refused while another runs. The
    // requested 9 is still remembered as the previous number, although the state played is
    // Attack1.
    ASSERT_TRUE(kit->StartAction("Attack", AttackRequest{"Attack", "None", 9}));
    EXPECT_EQ(animator->currentState(), "Attack1");
    EXPECT_EQ(kit->previousAttackNumber(), 9);
}

// Showing and hiding are not symmetrical: the sword appears as soon as the switch starts, but
// disappears only when the disarm is finished or cut short.
TEST_F(ActionControllerTest, ArmingShowsTheSwordAndGoingUnarmedHidesItWhenTheDisarmEnds) {
    EXPECT_FALSE(kit->HoldsTwoHandedWeapon());
    ASSERT_TRUE(kit->StartAction("SwitchWeapon", SwitchRequest{"Switch", "None", -1, 1}));
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_EQ(kit->rightWeapon, 1);
    EXPECT_EQ(kit->leftWeapon, 0);
    EXPECT_TRUE(ik->engaged);
    // The wait outlasts the 0.2 s Arm clip. Without it the next switch would be refused, because
    // SwitchWeapon cannot start during another one.
    Run(0.3f);

    ASSERT_TRUE(kit->StartAction("SwitchWeapon", SwitchRequest{"Switch", "Dual", 0, 0}));
    EXPECT_TRUE(sword->activeSelf());  // still in the hand while it is put away
    // The left hand lets go of the grip at the start of the disarm, earlier than the sword is
    // hidden.
    EXPECT_FALSE(ik->engaged);
    Run(0.3f);
    EXPECT_FALSE(sword->activeSelf());

    // A knockback that cuts the disarm short still puts the sword away.
    kit->StartAction("SwitchWeapon", SwitchRequest{"Switch", "None", -1, 1});
    Run(0.3f);
    kit->StartAction("SwitchWeapon", SwitchRequest{"Switch", "Dual", 0, 0});
    Run(0.05f);
    // Only 0.05 s of the disarm has passed, and no step runs between this call and the check, so
    // the interruption itself has to hide the sword.
    ASSERT_TRUE(kit->StartAction("Knockback"));
    EXPECT_FALSE(sword->activeSelf());
}

TEST_F(ActionControllerTest, AnIntegerParameterPlaysItsStateAndTheKitLeavesItAlone) {
    animator->SetInteger("Action", 2);
    EXPECT_EQ(animator->currentState(), "Dance2");
    // Moves the state time away from zero; otherwise a restart by the repeated SetInteger would go
    // unnoticed.
    Run(0.5f);
    const float t = animator->stateTime();
    animator->SetInteger("Action", 2);  // unchanged: no restart
    EXPECT_EQ(animator->stateTime(), t);
    // Dance2 loops past its 1 s length while the kit updates with no move input. The kit must not
    // fall back to Idle over a state it did not start.
    Run(2.0f);
    EXPECT_EQ(animator->currentState(), "Dance2");
    EXPECT_EQ(animator->GetInteger("Action"), 2);
    // The next action takes the body back.
    kit->StartAction("Idle");
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(ActionControllerTest, AnchorsFollowTheHandAndTheSecondHandHoldsTheGrip) {
    GameObject* anchor = GameObject::Create("RightHandAnchor", rig->transform());
    const int hand = rig->skeleton->Find("HandR");
    // The anchor sits 0.1 beyond the hand, and its -90 degrees cancels the arm's 90, which is why
    // its final angle is 0.
    rig->anchors.push_back({anchor->transform(), hand, {0, -0.1f}, -90.0f});
    Pose pose;
    pose.Reset(rig->skeleton->size());
    pose.angles[1] = 90.0f;  // right arm straight forward
    ik->engaged = true;
    rig->SetPose(pose);
    // The shoulder is at height 1 + 0.5 = 1.5. Two 0.3 segments pointing forward put the hand at x
    // 0.6, and the anchor's 0.1 makes 0.7.
    const Vector3 p = anchor->transform()->localPosition();
    EXPECT_NEAR(p.x, 0.7f, 1e-4f);
    EXPECT_NEAR(p.y, 1.5f, 1e-4f);
    EXPECT_NEAR(anchor->transform()->localEulerAngles().z, 0.0f, 1e-3f);
    // The grip lies 0.2 back from the hand, at about (0.4, 1.5). That is 0.4 from the left
    // shoulder, inside the left arm's reach of 0.6.
    const Vector2 grip = rig->BonePoint(hand, ik->gripOffset);
    const Vector2 left = rig->frames()[static_cast<size_t>(rig->skeleton->Find("HandL"))].origin;
    EXPECT_LT(Vector2::Distance(grip, left), 1e-3f);

    ik->set_enabled(false);
    rig->SetPose(pose);
    // With the pull disabled the left arm hangs straight down, its hand near (0, 0.9), roughly
    // 0.72 from the grip.
    EXPECT_GT(Vector2::Distance(grip, rig->frames()[static_cast<size_t>(rig->skeleton->Find("HandL"))].origin), 0.3f);
}

TEST_F(ActionControllerTest, EachStepIsPosedBeforeThePhysicsStepSeesTheHand) {
    GameObject* anchor = GameObject::Create("RightHandAnchor", rig->transform());
    rig->anchors.push_back({anchor->transform(), rig->skeleton->Find("HandR"), {}, 0.0f});
    ASSERT_TRUE(kit->StartAction("Attack", AttackRequest{}));  // swings the right arm over 0.5 s
    std::vector<Vector3> seenByPhysics;
    // The hook records the anchor as physics finds it in the middle of a step. It captures locals
    // by reference, so the engine must not step again once this test body has returned.
    Engine::Get().AddHook(FramePhase::Physics, [&] { seenByPhysics.push_back(anchor->transform()->localPosition()); });
    for (int i = 0; i < 5; ++i) {
        Engine::Get().Step(kStep);
        ASSERT_EQ(seenByPhysics.size(), static_cast<size_t>(i + 1));
        // If posing came after physics, the recorded position would lag one step behind the final
        // one and differ, because the arm is swinging.
        EXPECT_EQ(seenByPhysics.back(), anchor->transform()->localPosition()) << i;
    }
    // Proves that the hand really moved; with a still arm the comparisons above would pass
    // whatever the order.
    EXPECT_NE(seenByPhysics.front(), seenByPhysics.back());
}

}  // namespace
