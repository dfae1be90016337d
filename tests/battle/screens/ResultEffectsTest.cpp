// The screens' small decorations: the pulse, the blink and the emphasis pulse with its pause
// after a touch.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/screens/ObjectStress.h"
#include "battle/screens/ResultEffects.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "engine/render/Sprite.h"
#include "tests/WorldTest.h"

namespace {

using engine::GameObject;

class Effects : public WorldTest {};

// Speed pi and amplitude 0.1 on x and y: 1.1 at 0.5 s, 1 at 1 s, 0.9 at 1.5 s; no amplitude
// keeps the start scale.
TEST_F(Effects, ScalingPulsesAboutTheStartScale) {
    GameObject* a = GameObject::Create("A");
    auto* pulse = a->AddComponent<ScalingProduction>();
    pulse->mScalingSpeed = engine::Mathf::PI;
    pulse->mScalingSize = {0.1f, 0.1f, 0};
    GameObject* b = GameObject::Create("B");
    b->transform()->set_localScale({2, 2, 1});
    b->AddComponent<ScalingProduction>()->mScalingSpeed = 5;
    for (auto [frames, scale] : {std::pair{30, 1.1f}, {30, 1.0f}, {30, 0.9f}}) {
        Frames(frames);
        EXPECT_NEAR(a->transform()->localScale().x, scale, 0.01f);
        EXPECT_NEAR(a->transform()->localScale().y, scale, 0.01f);
        EXPECT_FLOAT_EQ(a->transform()->localScale().z, 1.0f);
        EXPECT_FLOAT_EQ(b->transform()->localScale().x, 2.0f);
    }
}

// The default blink: from the tween's first end on, 1 s hidden and 1 s shown, over and over;
// a disabled object's renderer keeps its last state.
TEST_F(Effects, FlashingHidesAndShowsEverySecond) {
    GameObject* go = GameObject::Create("Blink");
    auto* sprite = go->AddComponent<engine::Sprite>();
    go->AddComponent<FlashingScript>();
    Frames(30);
    EXPECT_TRUE(sprite->enabled());
    Frames(35);  // past the first end at 1
    EXPECT_FALSE(sprite->enabled());
    Frames(60);  // past the end at 0
    EXPECT_TRUE(sprite->enabled());
    Frames(60);
    EXPECT_FALSE(sprite->enabled());
    go->SetActive(false);
    Frames(120);
    EXPECT_FALSE(sprite->enabled());
}

TEST_F(Effects, EmphasisPulseRunsBetweenItsBoundsAndRestsWhenSwitchedOff) {
    EXPECT_NEAR(ObjectStress::Factor(0), 1.06f, 1e-5f);
    EXPECT_NEAR(ObjectStress::Factor(engine::Mathf::PI / 4), 1.12f, 1e-5f);
    EXPECT_NEAR(ObjectStress::Factor(3 * engine::Mathf::PI / 4), 1.0f, 1e-5f);
    GameObject* go = GameObject::Create("Button");
    GameObject* face = GameObject::Create("Face");
    face->transform()->SetParent(go->transform());
    face->transform()->set_localScale({2, 2, 1});
    auto* stress = go->AddComponent<ObjectStress>();
    stress->mSprite = {face->transform()};
    stress->Awake();  // the base scales are taken at creation, after the scene set mSprite
    stress->SetStress(true);
    float lo = 10, hi = 0;
    for (int i = 0; i < 200; ++i) {
        Frames(1);
        lo = std::min(lo, face->transform()->localScale().x / 2);
        hi = std::max(hi, face->transform()->localScale().x / 2);
    }
    EXPECT_NEAR(lo, 1.0f, 0.002f);
    EXPECT_NEAR(hi, 1.12f, 0.002f);
    stress->SetStress(false);
    Frames(1);
    EXPECT_FLOAT_EQ(face->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(stress->mTime, 0.0f);
}

}  // namespace
