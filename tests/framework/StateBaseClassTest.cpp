/*
 * Drives a state machine component frame by frame and checks pausing, delayed starts, init and
 * late methods, and movement. A state is a bound method that runs every frame, with an optional
 * init that runs once before it and an optional late method after it. The pause level is shared by
 * all machines, while each object has its own pause bits and time counters. The test machine
 * records every call with its frame number, so the order and timing can be read from the list.
 */
#include "framework/StateBaseClass.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/WorldTest.h"

using namespace engine;
using PAUSE = StateBaseClass::PAUSE_LEVEL;

namespace {

// Each entry has the form name@frame, for example "InitA@31". Tests cut off the name to compare it
// and use the number to tell calls in one frame from calls in the next.
class Machine : public StateBaseClass {
    ENGINE_COMPONENT(Machine)
public:
    std::vector<std::string> calls;
    StateMethod nextInState;  // begun from inside StateA when set
    StateMethod methodDuringInit;

    void InitA() {
        Record("InitA");
        // Keeps the state that is current while the init runs, so a test can see that the change
        // of state comes after the init.
        methodDuringInit = mStateMethod;
    }
    void StateA() {
        Record("A");
        if (nextInState.IsSet()) {
            StateMethod next = nextInState;
            // Cleared before the change so that the request is made only once, even if StateA runs
            // again later.
            nextInState = nullptr;
            SetState(next, 0.0f, true);
        }
    }
    void StateB() { Record("B"); }
    void Late() { Record("Late"); }
    // Binding needs both object and method, and equality compares both, so the same method on
    // another machine is a different state.
    StateMethod M(void (Machine::*m)()) { return StateMethod::Bind(this, m); }

private:
    void Record(const char* what) { calls.push_back(std::string(what) + "@" + std::to_string(Time::frameCount())); }
};

class StateBaseClassTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The pause level is static and outlives a single world, so it is cleared before the
        // machine exists and once more in TearDown.
        StateBaseClass::SetPauseFlg(PAUSE::NONE);
        machine = GameObject::Create("machine")->AddComponent<Machine>();
    }
    void TearDown() override {
        StateBaseClass::SetPauseFlg(PAUSE::NONE);
        WorldTest::TearDown();
    }
    Machine* machine = nullptr;
};

TEST_F(StateBaseClassTest, PauseBitsAddUpAndOnlyAllOrGameStopTime) {
    StateBaseClass::SetPauseFlg(PAUSE::GAME);
    // Setting a level adds its bits to those already set: GAME stays on after EFFECT. NONE is the
    // exception and clears them all.
    StateBaseClass::SetPauseFlg(PAUSE::EFFECT);
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE::GAME));
    EXPECT_TRUE(StateBaseClass::CheckPauseFlg(PAUSE::EFFECT));
    EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE::CHARACTER));
    EXPECT_EQ(Time::timeScale(), 0.0f);
    StateBaseClass::SetPauseFlg(PAUSE::NONE);
    EXPECT_FALSE(StateBaseClass::CheckPauseFlg(PAUSE::GAME | PAUSE::EFFECT));
    EXPECT_EQ(Time::timeScale(), 1.0f);

    StateBaseClass::SetPauseFlg(PAUSE::ALL);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    StateBaseClass::SetPauseFlg(PAUSE::NONE);
    StateBaseClass::SetPauseFlg(PAUSE::CHARACTER);
    // Pausing characters leaves the time scale at 1; objects that carry this bit stop through
    // their own frame time instead.
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(StateBaseClassTest, ObjectPauseBitsZeroOnlyThatObjectsFrameTime) {
    auto* paused = GameObject::Create("paused")->AddComponent<Machine>();
    paused->mPauseLevel = PAUSE::CHARACTER | PAUSE::OBJECT;
    StateBaseClass::SetPauseFlg(PAUSE::CHARACTER);
    Frames(60);
    // The paused machine shares the CHARACTER bit with the global level, and one common bit is
    // enough. The other machine has no such bit and gathers 60 frames, one second.
    EXPECT_EQ(paused->mTotalTime, 0.0f);
    EXPECT_NEAR(machine->mTotalTime, 1.0f, 1e-4f);

    // ALL pauses every object, even those without pause bits of their own, and even when a
    // screen has set the time scale back to 1 meanwhile.
    StateBaseClass::SetPauseFlg(PAUSE::ALL);
    Time::set_timeScale(1.0f);
    // The machine already holds a second from the first part, so the check is for no change and
    // not for zero.
    float before = machine->mTotalTime;
    Frames(30);
    EXPECT_EQ(machine->mTotalTime, before);
}

TEST_F(StateBaseClassTest, UnscaledObjectKeepsCountingWhileTimeStands) {
    auto* unscaled = GameObject::Create("unscaled")->AddComponent<Machine>();
    unscaled->mIsUnscaledDeltaTime = true;
    StateBaseClass::SetPauseFlg(PAUSE::GAME);
    Frames(60);
    // GAME sets the time scale to 0, which stops the ordinary machine, while the unscaled one
    // still counts its 60 frames as one second.
    EXPECT_NEAR(unscaled->mTotalTime, 1.0f, 1e-4f);
    EXPECT_EQ(machine->mTotalTime, 0.0f);
}

TEST_F(StateBaseClassTest, IntervalDelaysTheInitThenTheStateRunsFromTheNextStep) {
    uint64_t start = Time::frameCount();
    // 0.5 s are 30 frames. The tests look one frame before that, where nothing may have run, and
    // then a few frames after it.
    machine->SetState(machine->M(&Machine::InitA), machine->M(&Machine::StateA), 0.5f);
    EXPECT_TRUE(machine->calls.empty());
    Frames(29);
    EXPECT_TRUE(machine->calls.empty());
    // The state time stands still during the delay, because the new state has not begun; the total
    // time keeps running.
    EXPECT_EQ(machine->mStateTime, 0.0f);
    Frames(4);
    ASSERT_GE(machine->calls.size(), 2u);
    // About half a second: step 30 or 31 after SetState, then A on the following step.
    uint64_t initFrame = std::stoull(machine->calls[0].substr(machine->calls[0].find('@') + 1));
    EXPECT_GE(initFrame - start, 30u);
    EXPECT_LE(initFrame - start, 31u);
    EXPECT_EQ(machine->calls[0].substr(0, 6), "InitA@");
    // The init and the first run of the state never share a frame after a delay: if InitA runs in
    // frame 31, A follows in frame 32.
    EXPECT_EQ(machine->calls[1], "A@" + std::to_string(initFrame + 1));
    EXPECT_GT(machine->mStateTime, 0.0f);
    // The state's time counts from its own start and not from the SetState call, so it is under 4
    // frames while the total is 33.
    EXPECT_LT(machine->mStateTime, 4.0f / 60.0f);
    EXPECT_NEAR(machine->mTotalTime, 33.0f / 60.0f, 1e-4f);
}

TEST_F(StateBaseClassTest, NoIntervalRunsTheInitInsideSetState) {
    machine->SetState(machine->M(&Machine::StateB), 0.0f, false);
    Frames(1);
    machine->calls.clear();
    machine->SetState(machine->M(&Machine::InitA), machine->M(&Machine::StateA), 0.0f);
    // One entry directly after the call, with no frame in between, proves that the init ran inside
    // SetState. The state itself waits for the next frame.
    ASSERT_EQ(machine->calls.size(), 1u);
    EXPECT_EQ(machine->calls[0].substr(0, 6), "InitA@");
    EXPECT_TRUE(machine->methodDuringInit == machine->M(&Machine::StateB)) << "the old state is current during the init";
    EXPECT_TRUE(machine->IsState(machine->M(&Machine::StateA)));
    // The state that was left is kept as the backup once the new one is in force.
    EXPECT_TRUE(machine->mStateMethodBackUp == machine->M(&Machine::StateB));
    Frames(1);
    EXPECT_EQ(machine->calls.back().substr(0, 2), "A@");
}

TEST_F(StateBaseClassTest, DelayedStateReportsTheStateBeingLeft) {
    machine->SetState(machine->M(&Machine::StateB), 0.0f, false);
    machine->SetState(machine->M(&Machine::InitA), machine->M(&Machine::StateA), 1.0f);
    // During the delay the old state remains current, so a check for StateA would fail until the
    // second is over.
    EXPECT_TRUE(machine->IsState(machine->M(&Machine::StateB)));
    // Same method on another object is another state.
    auto* other = GameObject::Create("other")->AddComponent<Machine>();
    EXPECT_FALSE(machine->IsState(other->M(&Machine::StateB)));
}

TEST_F(StateBaseClassTest, SetStateFromInsideTheStateRerunsTheCurrentInit) {
    machine->SetState(machine->M(&Machine::InitA), machine->M(&Machine::StateA), 0.0f);
    machine->nextInState = machine->M(&Machine::StateB);
    machine->calls.clear();
    Frames(2);
    // StateA asks for StateB with no init of its own, so the init in force runs again. The list is
    // A and InitA in one frame, then B in the next.
    ASSERT_EQ(machine->calls.size(), 3u);
    EXPECT_EQ(machine->calls[0].substr(0, 2), "A@");
    EXPECT_EQ(machine->calls[1].substr(0, 6), "InitA@");  // at once, inside StateA
    EXPECT_EQ(machine->calls[1].substr(6), machine->calls[0].substr(2));
    EXPECT_EQ(machine->calls[2].substr(0, 2), "B@");
    EXPECT_TRUE(machine->IsState(machine->M(&Machine::StateB)));
}

TEST_F(StateBaseClassTest, NegativeIntervalRunsTheInitAtTheNextStep) {
    // Zero runs the init at once, but a negative interval still takes the delayed path and ends at
    // the first step.
    machine->SetState(machine->M(&Machine::InitA), machine->M(&Machine::StateA), -1.0f);
    EXPECT_TRUE(machine->calls.empty());
    Frames(1);
    ASSERT_EQ(machine->calls.size(), 1u);
    EXPECT_EQ(machine->calls[0].substr(0, 6), "InitA@");
}

TEST_F(StateBaseClassTest, LateMethodRunsEveryFrameUntilTheNextState) {
    machine->SetState(nullptr, machine->M(&Machine::StateA), machine->M(&Machine::Late), 0.0f);
    Frames(2);
    // The late method follows the state in the same frame, so two frames give four entries.
    EXPECT_EQ(machine->calls.size(), 4u);  // A, Late, A, Late
    EXPECT_EQ(machine->calls[1].substr(0, 5), "Late@");
    // The new state is given no late method, and the earlier one must not carry over: the next
    // frame records B alone.
    machine->SetState(machine->M(&Machine::StateB), 0.0f, false);
    machine->calls.clear();
    Frames(1);
    ASSERT_EQ(machine->calls.size(), 1u);
    EXPECT_EQ(machine->calls[0].substr(0, 2), "B@");
}

TEST_F(StateBaseClassTest, MovesScaleWithTheObjectsFrameTime) {
    GameObject* target = GameObject::Create("target");
    struct Mover : StateBaseClass {
        ENGINE_COMPONENT(Mover)
    public:
        Ref<GameObject> target;
        // The vector is a speed in units per second: 60 for 30 frames, half a second, moves the
        // target by 30.
        void UpdateMethod() override { CalcTranslate(target.get(), {60.0f, 0.0f, 0.0f}); }
    };
    auto* mover = GameObject::Create("mover")->AddComponent<Mover>();
    mover->target = target;
    Frames(30);
    EXPECT_NEAR(target->transform()->position().x, 30.0f, 1e-3f);
    // With the game paused the frame time is 0, so the method may still be called but the target
    // stays at 30.
    StateBaseClass::SetPauseFlg(PAUSE::GAME);
    Frames(30);
    EXPECT_NEAR(target->transform()->position().x, 30.0f, 1e-3f);
}

}  // namespace
