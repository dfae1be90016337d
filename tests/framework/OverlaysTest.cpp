/*
 * Checks two overlays, a screen cover that fades in and wipes away, and a queue of toast messages.
 * The cover's fan geometry is tested as a plain function, while the timed behaviour runs in a
 * world stepped at 60 frames per second. Both components are built on an inactive object and
 * activated only after their fields are set.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/ToastManager.h"
#include "framework/TransFade.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class OverlaysTest : public WorldTest {};

// An amount of 0 yields no points, and 1 must reach the corner opposite the origin. For 0.1 the
// sweep is a tenth of a right angle, 9 degrees, so at height 1334 no point may lie further right
// than about 211 units, plus half a unit for rounding.
TEST(TransFadeFill, RadialFanCoversTheScreenByItsAmount) {
    EXPECT_TRUE(TransFade::RadialFill(750, 1334, 0).empty());
    auto full = TransFade::RadialFill(750, 1334, 1);
    bool hasFarCorner = false;
    for (auto p : full) hasFarCorner |= (p == Vector2(750, 1334));
    EXPECT_TRUE(hasFarCorner);
    // A fan swept a little from the left edge stays next to it.
    for (auto p : TransFade::RadialFill(750, 1334, 0.1f)) EXPECT_LE(p.x, 1334 * std::tan(0.1f * Mathf::PI / 2) + 0.5f);
}

TEST_F(OverlaysTest, TransFadeCoversOnUnscaledTimeAndWipesAway) {
    GameObject* go = GameObject::Create("TransFade");
    go->SetActive(false);
    auto* fade = go->AddComponent<TransFade>();
    fade->touchObj = GameObject::Create("Blocker");
    go->SetActive(true);
    ASSERT_NE(fade->Image(), nullptr);
    Time::set_timeScale(0);
    fade->FadeIn(0.5f);
    EXPECT_TRUE(fade->touchObj->activeSelf());
    // At 15 frames, 0.25 s of the 0.5 s have passed, so alpha is about one half even though the
    // time scale is 0.
    Frames(15);
    EXPECT_NEAR(fade->Image()->color().a, 0.5f, 0.05f);
    Frames(20);
    EXPECT_FLOAT_EQ(fade->Image()->color().a, 1);
    // The touch object is active only while the cover is fading in and is switched off once it is
    // opaque.
    EXPECT_FALSE(fade->touchObj->activeSelf());
    fade->FadeOut(0.5f);
    Frames(15);
    // Leaving works through the fill amount and not through alpha: the fan shrinks from 1 to 0,
    // with about half left after 15 frames.
    EXPECT_NEAR(fade->FillAmount(), 0.5f, 0.05f);
    Frames(20);
    EXPECT_FLOAT_EQ(fade->FillAmount(), 0);
}

TEST_F(OverlaysTest, ToastsFollowOneAnother) {
    GameObject* go = GameObject::Create("Toast");
    go->SetActive(false);
    auto* toast = go->AddComponent<ToastManager>();
    toast->mBackFade = GameObject::Create("Back", go->transform())->AddComponent<Sprite>();
    toast->mToastText = GameObject::Create("Text", go->transform())->AddComponent<TextMesh>();
    toast->FADE_TIME = 0.5f;
    toast->FADE_ALPHA = 0.8f;
    toast->FADE_INTERVAL = 1;
    go->SetActive(true);
    for (const char* m : {"one", "two", "three"}) toast->ShowToast(m);
    EXPECT_EQ(toast->mToastText->text(), "one");
    Frames(31);  // faded in
    EXPECT_FLOAT_EQ(toast->Alpha(), 0.8f);
    EXPECT_FLOAT_EQ(toast->mToastText->color().a, 1);
    // A full toast takes 30 frames in, 60 held and 30 out, and each phase is given one spare frame
    // for its change of state.
    Frames(60 + 31);  // held, then faded out: the next one begins
    // The message on screen still counts as queued: with "one" finished, "two" showing and "three"
    // waiting, the length is 2.
    EXPECT_EQ(toast->QueueLength(), 2u);
    EXPECT_EQ(toast->mToastText->text(), "two");
    Frames(2 * (31 + 61 + 31));
    EXPECT_EQ(toast->QueueLength(), 0u);
    EXPECT_FLOAT_EQ(toast->Alpha(), 0);
}

}  // namespace
