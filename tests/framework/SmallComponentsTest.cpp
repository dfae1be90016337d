/*
 * Checks three small components in one world to save set-up: one hides its object at the start,
 * one removes its object after a lifetime, and one measures the frame rate.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "framework/FpsMonitor.h"
#include "framework/ObjectController.h"
#include "framework/SimpleEffect.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class SmallComponentsTest : public WorldTest {};

TEST_F(SmallComponentsTest, StartVisibilityEffectLifetimeAndFrameRate) {
    GameObject* hidden = GameObject::Create("Hidden");
    // The flag is set before the first frame, because the object is hidden only once that frame
    // has run.
    hidden->AddComponent<ObjectController>()->mStartVisibleFlg = false;
    GameObject* effect = GameObject::Create("Effect");
    effect->AddComponent<SimpleEffect>()->lifeTime = 2;
    Ref<GameObject> effectRef(effect);
    auto* fps = GameObject::Create("Fps")->AddComponent<FpsMonitor>();
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
    Time::set_timeScale(0);  // the effect's life is scaled time
    Frames(200);
    EXPECT_TRUE(effectRef);
    Time::set_timeScale(1);
    // The lifetime of 2 s is 120 frames. The first frame and these 118 make 119, just short; four
    // more pass it. The 200 frames at scale 0 add nothing.
    Frames(118);
    EXPECT_TRUE(effectRef);
    Frames(4);
    EXPECT_FALSE(effectRef);
    EXPECT_NEAR(fps->Fps(), 60, 0.5f);
    EXPECT_EQ(fps->LabelText(), "fps : 60.0");
    EXPECT_EQ(fps->Inner(), Rect(18, 15, 79, 30));
}

}  // namespace
