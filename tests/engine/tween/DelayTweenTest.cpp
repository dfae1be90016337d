/*
 * Runs tweens on a world that is stepped by hand at 60 frames a second, and compares positions,
 * angles and callback counts after an exact number of frames. Each test starts a tween on the
 * fixture's object or one of its own, steps with Frames and reads the object back, so the
 * durations are picked to fall on whole frames. Together the tests pin down pausing, cancelling,
 * exact end values, loops, delays and the lifetime of a tween against its target.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/tween/DelayTween.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class DelayTweenTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        go = GameObject::Create("target");
    }
    GameObject* go = nullptr;
};

// Three tweens run under a stopped clock: an ordinary move, a move that ignores the time scale,
// and a delayed call without a target.
TEST_F(DelayTweenTest, TimeScaleZeroHoldsATweenUnlessItIgnoresTheTimeScale) {
    GameObject* other = GameObject::Create("other");
    Time::set_timeScale(0.0f);
    DelayTween::MoveLocalX(go, 10.0f, 0.5f).SetEase(EaseType::Linear);
    DelayTween::MoveLocalX(other, 10.0f, 0.5f).SetEase(EaseType::Linear).SetIgnoreTimeScale();
    int calls = 0;
    DelayTween::DelayedCall(0.1f, [&] { ++calls; });
    Frames(30);
    EXPECT_EQ(go->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(other->transform()->localPosition().x, 10.0f);
    EXPECT_EQ(calls, 0);
    Time::set_timeScale(1.0f);
    // The held move has lost nothing to the pause: it needs its full 30 frames from here, so it is
    // still short after 29 and arrives on the next.
    Frames(29);
    EXPECT_LT(go->transform()->localPosition().x, 10.0f);
    Frames(1);
    EXPECT_EQ(go->transform()->localPosition().x, 10.0f);  // 0.5 s is exactly 30 frames
    EXPECT_EQ(calls, 1);
}

TEST_F(DelayTweenTest, KillCancelsAPendingDelayAndRunsNoCallback) {
    int called = 0, completed = 0;
    DelayTween::DelayedCall(go, 1.0f, [&] { ++called; });
    DelayTween::RotateZ(go, 10.0f, 0.2f).SetDelay(1.5f).SetEase(EaseType::Shake).OnComplete([&] { ++completed; });
    DelayTween::Value(go, 0.0f, 1.0f, 0.2f, [&](float) { ++called; });
    // Six frames are 0.1 s, which leaves the one-second call and the delayed rotation pending and
    // the 12-frame value tween half done. IsTweening must count waiting tweens as well as moving
    // ones.
    Frames(6);
    EXPECT_TRUE(DelayTween::IsTweening(go));
    DelayTween::Kill(go);
    EXPECT_FALSE(DelayTween::IsTweening(go));
    // Two seconds is longer than each delay and duration above, so anything that survived the kill
    // would show up in the counters or the angle.
    Frames(120);
    EXPECT_EQ(called, 6);  // the value tween's steps before the kill only
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(go->transform()->localEulerAngles().z, 0.0f);
    EXPECT_EQ(DelayTween::Count(), 0);
}

TEST_F(DelayTweenTest, EndValuesAreExactWhateverTheEasing) {
    const EaseType eases[] = {EaseType::Linear, EaseType::EaseOutQuad, EaseType::EaseOutExpo, EaseType::EaseInExpo,
                              EaseType::EaseOutBack, EaseType::EaseOutElastic, EaseType::Spring, EaseType::EaseInOutSine};
    for (EaseType e : eases) {
        SCOPED_TRACE(Ease::Name(e));
        // Every easing gets a fresh world, which also removes the objects of the round before.
        Engine::Reset();
        GameObject* t = GameObject::Create("t");
        // Values such as 0.1 and 0.3 have no exact float form, so start + (end - start) can miss
        // the end by a rounding step. The checks below compare with equality to demand the end
        // value itself, also for curves that overshoot or miss 1 slightly.
        t->transform()->set_localPosition({0.1f, 0.7f, 0.3f});
        DelayTween::MoveLocal(t, {0.3f, -1.7f, 2.9f}, 0.35f).SetEase(e);
        float last = -1;
        DelayTween::Value(t, 0.1f, 0.3f, 0.35f, [&](float v) { last = v; }).SetEase(e);
        std::vector<int> counts;
        DelayTween::Value(t, 80, 100, 0.35f, [&](int v) { counts.push_back(v); }).SetEase(e);
        // 0.35 s is 21 frames; the 22nd makes sure that the end has been passed.
        Frames(22);
        EXPECT_EQ(t->transform()->localPosition(), Vector3(0.3f, -1.7f, 2.9f));
        EXPECT_EQ(last, 0.3f);
        EXPECT_EQ(counts.back(), 100);
    }
    // Punch comes back to where it started, exactly.
    go = GameObject::Create("punched");  // the fixture's object went with the last reset
    go->transform()->set_localEulerAngles({0, 0, 30});
    Vector3 before = go->transform()->localEulerAngles();
    DelayTween::PunchRotation(go, {0, 0, 20});
    // Ten frames land inside the punch, where the angle must differ; 40 in total are enough for it
    // to settle.
    Frames(10);
    EXPECT_NE(go->transform()->localEulerAngles(), before);
    Frames(30);
    Vector3 after = go->transform()->localEulerAngles();
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(after[i], before[i], 1e-3f);
}

TEST_F(DelayTweenTest, PingPongPassesBothEndsExactlyAndCompletesAfterItsLegs) {
    std::vector<float> values;
    int completed = 0;
    // 0.1 s legs are 6 frames; four legs: there, back, there, back.
    DelayTween::Value(go, 0.0f, 1.0f, 0.1f, [&](float v) { values.push_back(v); })
        .SetEase(EaseType::Linear)
        .SetLoop(LoopType::PingPong, 4)
        .OnComplete([&] { ++completed; });
    // Four legs of 6 frames give 24 steps. The 6 frames left over show that no further step
    // follows completion.
    Frames(30);
    ASSERT_EQ(values.size(), 24u);
    EXPECT_EQ(values[5], 1.0f);
    EXPECT_EQ(values[11], 0.0f);
    EXPECT_EQ(values[17], 1.0f);
    EXPECT_EQ(values[23], 0.0f);
    // The ninth step is halfway through the second leg: 1 - 3/6 = 0.5.
    EXPECT_NEAR(values[8], 0.5f, 1e-4f);
    EXPECT_EQ(completed, 1);

    // Endless restart loops never complete and jump back to the start value.
    go->transform()->set_localPosition({0, 0, 0});
    DelayTween::MoveLocal(go, {6, 0, 0}, 0.1f).SetEase(EaseType::Linear).SetLoop(LoopType::Loop).OnComplete([&] {
        ++completed;
    });
    Frames(6);
    EXPECT_EQ(go->transform()->localPosition().x, 6.0f);
    // The frame after the end belongs to the next round, so x is 6 * 1/6 = 1 and no frame is spent
    // resting on the start value.
    Frames(1);
    EXPECT_NEAR(go->transform()->localPosition().x, 1.0f, 1e-4f);
    // 600 frames are 100 more rounds. The completion count stays at the 1 left by the ping-pong
    // tween above.
    Frames(600);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(DelayTween::IsTweening(go));
}

TEST_F(DelayTweenTest, StartValueIsReadWhenTheDelayEndsAndCallbacksRunInOrder) {
    std::vector<std::string> calls;
    DelayTween::MoveLocalY(go, 100.0f, 0.5f)
        .SetDelay(0.5f)
        .SetEase(EaseType::Linear)
        .OnStart([&] { calls.push_back("start"); })
        .OnComplete([&] { calls.push_back("complete"); });
    Frames(10);
    go->transform()->set_localPosition({7, 50, 0});  // moved during the delay
    // Frame 30 ends the delay: OnStart has run and y still sits at the 50 set during the wait, not
    // at the 0 it had when the tween was made.
    Frames(20);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    EXPECT_NEAR(go->transform()->localPosition().y, 50.0f, 1e-3f);  // the start value, at 0.5 s
    // A quarter second is half the move, so y = 50 + (100 - 50) / 2 = 75.
    Frames(15);
    EXPECT_NEAR(go->transform()->localPosition().y, 75.0f, 1e-3f);
    EXPECT_EQ(go->transform()->localPosition().x, 7.0f);  // a one-axis move leaves x alone
    Frames(15);
    EXPECT_EQ((calls), (std::vector<std::string>{"start", "complete"}));
}

TEST_F(DelayTweenTest, RotationsTurnTheShortWayFromTheAngleTheyRead) {
    go->transform()->set_localEulerAngles({-60, 0, 0});  // reads back as 300
    DelayTween::RotateX(go, 0.0f, 0.25f).SetEase(EaseType::Linear);
    // 8 of 15 frames of the 60 degrees from 300 up to 360 give about 332.
    Frames(8);
    float mid = go->transform()->localEulerAngles().x;
    EXPECT_GT(mid, 300.0f);  // on its way up through 330, not down through 150
    Frames(7);
    EXPECT_NEAR(go->transform()->localEulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(DelayTweenTest, ADestroyedTargetEndsItsTweensSilently) {
    // The counters live outside the object, so a callback that ran after the destruction would be
    // seen here.
    int completed = 0, steps = 0;
    DelayTween::Scale(go, {2, 2, 2}, 1.0f).OnComplete([&] { ++completed; }).OnUpdate([&](float) { ++steps; });
    Frames(3);
    Destroy(go);
    Frames(120);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(DelayTween::Count(), 0);
}

TEST_F(DelayTweenTest, TweensMadeInACallbackStartOnTheNextFrameAndKillAllStopsEverything) {
    // A self-restarting delayed call (like a badge that shakes again when done) fires once a
    // frame at most, never twice within one frame.
    std::vector<uint64_t> frames;
    // The function captures itself by reference and must outlive the calls it schedules; it stays
    // in scope until KillAll has run.
    std::function<void()> again = [&] {
        frames.push_back(Time::frameCount());
        DelayTween::DelayedCall(go, 0.0f, again);
    };
    DelayTween::DelayedCall(go, 0.0f, again);
    Frames(3);
    // A zero delay still waits for a frame: one entry for each of frames 0, 1 and 2. A call made
    // inside a callback that ran in the same frame would repeat a number.
    EXPECT_EQ(frames, (std::vector<uint64_t>{0, 1, 2}));
    DelayTween::KillAll();
    Frames(3);
    EXPECT_EQ(frames.size(), 3u);
}

}  // namespace
