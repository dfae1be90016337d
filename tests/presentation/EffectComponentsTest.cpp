/*
 * Checks components that act on an effect: timed pausing, stopping and destroying, render order
 * and particle size. The timed ones count scene time against a set time or the particle system's
 * own duration, and each is checked shortly before and shortly after its moment. The depth and
 * size components change their values directly, and repeated calls build on the current value.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "presentation/AutoDestroyParticleSystem.h"
#include "presentation/AutoStopParticleSystem.h"
#include "presentation/Material_Depth.h"
#include "presentation/ParticleController.h"
#include "presentation/ParticleScaler.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class EffectComponentsTest : public WorldTest {};

TEST_F(EffectComponentsTest, AnArmedActionFiresOnceAfterItsTime) {
    GameObject* go = GameObject::Create("Effect");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->Play();
    auto* ctl = go->AddComponent<ParticleController>();
    ctl->particle = ps;
    // 1.5 s is 90 frames, so the checks at 88 and 91 lie on either side of it. Setting the time
    // does not arm the action; set_IsPauseActive does.
    ctl->pauseAction = ParticleController::ActionData(1.5f);
    ctl->set_IsPauseActive(true);
    ctl->set_IsPlayActive(true);  // TIME -1: never fires
    Frames(88);
    EXPECT_FALSE(ctl->pauseAction.IsAction());
    Frames(3);
    EXPECT_TRUE(ctl->pauseAction.IsAction());
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ctl->playAction.IsAction());
    // Reset disarms the action and leaves its time at 0, not at the 1.5 it was given.
    ctl->Reset();
    EXPECT_FALSE(ctl->IsPauseActive());
    EXPECT_FLOAT_EQ(ctl->pauseAction.Time(), 0);
}

TEST_F(EffectComponentsTest, DurationDrivenStopAndDestroy) {
    GameObject* stop = GameObject::Create("Stop");
    stop->SetActive(false);
    auto* ps = stop->AddComponent<ParticleSystem>();
    // Set before activation, so the component starts with this duration and not with the default.
    ps->main.duration = 3;
    stop->AddComponent<AutoStopParticleSystem>();
    stop->SetActive(true);
    ps->Play();
    // The stop comes a little before the full 3 s, which would be 180 frames: still running after
    // 167, paused by 170. The system is paused, so isPaused is what tells.
    Frames(167);
    EXPECT_FALSE(ps->isPaused());
    Frames(3);
    EXPECT_TRUE(ps->isPaused());

    GameObject* gone = GameObject::Create("Gone");
    gone->SetActive(false);
    gone->AddComponent<ParticleSystem>()->main.duration = 1;
    gone->AddComponent<AutoDestroyParticleSystem>();
    gone->SetActive(true);
    // The Ref turns false once the object is destroyed; the raw pointer could not be tested after
    // that.
    Ref<GameObject> ref(gone);
    Frames(55);
    EXPECT_TRUE(ref);
    Frames(10);
    EXPECT_FALSE(ref);
}

TEST_F(EffectComponentsTest, DepthOffsetsAddUpAndStartSizesScale) {
    GameObject* go = GameObject::Create("Deep");
    go->SetActive(false);
    auto* sprite = go->AddComponent<Sprite>();
    sprite->set_sharedMaterial(std::make_shared<Material>("m"));
    go->AddComponent<Material_Depth>()->DEPTH = 5;
    go->SetActive(true);
    auto* depth = go->GetComponent<Material_Depth>();
    // The queue is 3000 plus DEPTH. ChangeDepth adds its argument to that, so a second 5 gives
    // 3010 and does not stay at 3005.
    EXPECT_EQ(depth->RENDER_QUEUE, 3005);
    depth->ChangeDepth(5);
    EXPECT_EQ(depth->RENDER_QUEUE, 3010);

    GameObject* fx = GameObject::Create("Fx");
    auto* ps = fx->AddComponent<ParticleSystem>();
    ps->main.startSize = ParticleRange(1, 2);
    auto* scaler = fx->AddComponent<ParticleScaler>();
    scaler->SetStartSize(2);
    // The factor applies to the current range, not to the original one: 1 to 2 becomes 2 to 4,
    // then 4 to 8.
    scaler->SetStartSize(2);
    EXPECT_FLOAT_EQ(ps->main.startSize.min, 4);
    EXPECT_FLOAT_EQ(ps->main.startSize.max, 8);
}

}  // namespace
