/*
 * Plays position and colour tweens and reads the target's values after a set number of frames.
 * Frames run at 60 a second, so seconds given to Play turn into frame counts, and a tween goes
 * from delay to movement to the Stop state. Play takes start, end, time and delay in that order.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "presentation/TweenColor.h"
#include "presentation/TweenPosition.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class TweenComponentsTest : public WorldTest {
protected:
    float X(TweenPosition* t) { return t->transform()->localPosition().x; }
};

TEST_F(TweenComponentsTest, DelayThenLinearThenStopOnTheFrameAfterTheEnd) {
    auto* t = GameObject::Create("Mover")->AddComponent<TweenPosition>();
    // 120 units in 2 seconds is one unit a frame, so after the delay of 60 frames the value is
    // close to the frames elapsed.
    t->Play({0, 0, 0}, {120, 0, 0}, 2, 1);
    Frames(59);
    EXPECT_FLOAT_EQ(X(t), 0);  // nothing written yet, and the object started at 0
    // The start value is also 0, so the object is moved to -5 to make the first write visible.
    t->transform()->set_localPosition({-5, 0, 0});
    Frames(2);  // just past the delay: the start value
    // The tolerance allows a frame either way but still rules out -5.
    EXPECT_NEAR(X(t), 1, 1.1f);
    Frames(60);
    EXPECT_NEAR(X(t), 60, 2.1f);
    Frames(60);
    EXPECT_FLOAT_EQ(X(t), 120);
    EXPECT_EQ(t->PlayState(), TweenPosition::State::Stop);
}

TEST_F(TweenComponentsTest, APausePastTheEndFinishesOnTheFirstFrameAfterResume) {
    auto* t = GameObject::Create("Mover")->AddComponent<TweenPosition>();
    t->Play({0, 0, 0}, {100, 0, 0}, 1, 0);
    Frames(30);
    t->Pause();
    float paused = X(t);
    Frames(120);
    EXPECT_FLOAT_EQ(X(t), paused);
    t->Resume();
    Frames(1);
    // The tween's clock keeps running while paused: 30 + 120 + 1 frames are well past the 60 it
    // needs, so it lands on the end at once instead of moving on from the middle.
    EXPECT_FLOAT_EQ(X(t), 100);
    EXPECT_EQ(t->PlayState(), TweenPosition::State::Stop);
}

TEST_F(TweenComponentsTest, ATimeOfZeroFinishesAtOnce) {
    auto* t = GameObject::Create("Mover")->AddComponent<TweenPosition>();
    // With a time of zero there is no fraction to compute; the first frame writes the end value
    // and stops.
    t->Play({0, 0, 0}, {50, 0, 0}, 0, 0);
    Frames(1);
    EXPECT_FLOAT_EQ(X(t), 50);
    EXPECT_EQ(t->PlayState(), TweenPosition::State::Stop);

    GameObject* go = GameObject::Create("Tinted");
    auto* sprite = go->AddComponent<Sprite>();
    auto* c = go->AddComponent<TweenColor>();
    c->m_target = sprite;
    c->set_enabled(false);
    c->Play(Color::white(), Color(1, 0, 0, 0.5f), 0, 0);
    EXPECT_TRUE(c->enabled());  // a colour tween enables itself
    Frames(1);
    EXPECT_EQ(sprite->color(), Color(1, 0, 0, 0.5f));
    EXPECT_EQ(c->PlayState(), TweenColor::State::Stop);
}

}  // namespace
