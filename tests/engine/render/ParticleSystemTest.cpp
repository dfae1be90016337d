/*
 * Checks a particle system's emission, its play, pause and stop states, its off-line simulation
 * and its drawing. The tests configure a system through one helper, step the engine by whole
 * frames and compare live particle counts and states with what the burst times, rate and lifetime
 * predict. Settings changed between steps act on the running system, so the order of changes and
 * frames matters.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "tests/engine/render/RenderFixture.h"

using namespace engine;

namespace {

class Particles : public RenderFixture {
protected:
    // With the rate at zero only the bursts emit, which makes the counts exact: 10 particles live
    // from 0 to 0.5 s, then 5 from 0.5 to 1 s.
    ParticleSystem* Make(const char* name = "fx", Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->main.duration = 1.0f;
        ps->main.loop = false;
        ps->main.startLifetime = 0.5f;
        ps->main.startSpeed = 100;
        ps->main.startSize = 20;
        ps->emission.rateOverTime = 0;
        ps->emission.bursts = {{0, 10}, {0.5f, 5}};
        return ps;
    }
};

TEST_F(Particles, BurstsRateAndOneCycle) {
    ParticleSystem* ps = Make();
    EXPECT_TRUE(ps->isPlaying());  // plays on awake
    Frame();
    EXPECT_EQ(ps->particleCount(), 10);
    Frame(31);  // past 0.5 s: the first burst has died, the second is out
    EXPECT_EQ(ps->particleCount(), 5);
    Frame(60);  // the one-shot cycle ran out and every particle died
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());

    ps->main.loop = true;
    ps->emission.bursts.clear();
    ps->emission.rateOverTime = 60;
    ps->main.startLifetime = 10;
    ps->Play();
    Frame(30);
    // Thirty frames at 60 particles a second give about 30. The 10 s lifetime keeps them all
    // alive, so the next 30 frames would reach 60 without the cap of 40.
    EXPECT_NEAR(ps->particleCount(), 30, 1);
    ps->main.maxParticles = 40;
    Frame(30);
    EXPECT_EQ(ps->particleCount(), 40);
}

TEST_F(Particles, StopLetsParticlesLiveOnClearRemovesThem) {
    ParticleSystem* ps = Make();
    ps->main.loop = true;
    ps->emission.rateOverTime = 100;
    Frame(10);
    int alive = ps->particleCount();
    // The opening burst alone gives 10, so a higher count shows that the rate emits as well.
    ASSERT_GT(alive, 10);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    Frame();
    EXPECT_GT(ps->particleCount(), 0);
    EXPECT_LE(ps->particleCount(), alive);
    // Forty frames, about two thirds of a second, outlast the 0.5 s lifetime.
    Frame(40);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    Frame(5);
    EXPECT_GT(ps->particleCount(), 0);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    // Clearing removes particles without ending playback; the stop below does both.
    EXPECT_TRUE(ps->isPlaying());
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(Particles, SimulateWithRestartIsRepeatableAndLeavesThemPaused) {
    ParticleSystem* root = Make("root");
    ParticleSystem* child = Make("child", root->transform());
    child->emission.bursts = {{0.2f, 7}};
    root->Simulate(0.3f);  // children too
    EXPECT_TRUE(root->isPaused());
    EXPECT_TRUE(child->isPaused());
    EXPECT_EQ(root->particleCount(), 10);
    // The child's burst at 0.2 s is still alive at 0.3 s, as is the root's burst from time 0.
    EXPECT_EQ(child->particleCount(), 7);
    Frame(10);  // paused: nothing moves or dies
    EXPECT_EQ(root->particleCount(), 10);
    EXPECT_NEAR(root->time(), 0.3f, 1e-4f);

    root->Simulate(0.6f);  // from the start again: the first burst has died
    EXPECT_EQ(root->particleCount(), 5);
    root->Play();
    EXPECT_TRUE(root->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    Frame(60);
    EXPECT_EQ(root->particleCount(), 0);
}

TEST_F(Particles, ParticlesAreDrawnWhereTheyFly) {
    ParticleSystem* ps = Make();
    ps->main.startSpeed = 0;
    ps->main.startColor = Color::green();
    ps->shape.radius = 0;
    ps->transform()->set_position({100, 100, 0});
    Frame();
    // Zero speed and zero radius keep the whole burst on the emitter, so one pixel is enough to
    // test and the bounds are a single particle's size of 20.
    EXPECT_TRUE(Near(At(100, 100), Color::green(), 0.05f));
    Bounds b = ps->bounds();
    EXPECT_NEAR(b.center.x, 100, 1e-3f);
    EXPECT_NEAR(b.size().x, 20, 1e-3f);
    ps->gameObject()->SetActive(false);  // hidden systems drop their particles
    EXPECT_EQ(ps->particleCount(), 0);
    Frame();
    EXPECT_TRUE(Near(At(100, 100), Color::black()));
}

}  // namespace
