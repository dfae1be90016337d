/*
 * Drives an on-screen button with simulated fingers, frame by frame, and counts the messages it
 * sends to a component on the same object. The fixture places a camera in front of the button, so
 * a touch at (375, 667), the middle of a 750 by 1334 screen, lands on it. Input takes effect only
 * as frames run, so each touch is followed by Frames before anything is checked.
 */
#include "engine/ToolkitButton.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Receives the button's message. Press is registered by name, and that name must match the
// messageName set in SetUp.
class Clicks : public Component {
    ENGINE_COMPONENT(Clicks)
    ENGINE_METHODS(Clicks, ::engine::Component, {"Press", &Clicks::Press})
public:
    int count = 0;
    void Press() { ++count; }
};

class ToolkitButtonTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform()->set_position({0, 0, -100});
        auto* cam = camGo->AddComponent<Camera>();
        cam->nativeResolutionWidth = 750;
        cam->nativeResolutionHeight = 1334;
        go = GameObject::Create("Button");
        go->AddComponent<BoxCollider>()->size = {200, 100, 1};
        clicks = go->AddComponent<Clicks>();
        button = go->AddComponent<ToolkitButton>();
        button->messageName = "Press";
        Frames(1);
    }
    GameObject* go = nullptr;
    Clicks* clicks = nullptr;
    ToolkitButton* button = nullptr;
};

TEST_F(ToolkitButtonTest, PressGrowsReleaseOverTheButtonSendsTheMessageThenShrinks) {
    Time::set_timeScale(0);  // buttons work while the game's time stands
    Input::FingerDown(0, {375, 667});
    Frames(5);
    EXPECT_TRUE(button->IsPressed());
    EXPECT_NEAR(go->transform()->localScale().x, 1.1f, 1e-4);
    // Five units from where the finger went down but still over the button, so the release need
    // not be at the same point.
    Input::FingerUp(0, {380, 667});
    Frames(1);
    EXPECT_EQ(clicks->count, 1);
    Frames(30);
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 1e-4);
}

TEST_F(ToolkitButtonTest, ReleasedElsewhereOrCoveredByANearerColliderSendsNothing) {
    Input::FingerDown(0, {375, 667});
    Frames(2);
    // Moves 333 away, far past the box's half height of 50.
    Input::FingerMove(0, {375, 1000});
    Frames(1);
    Input::FingerUp(0, {375, 1000});
    Frames(2);
    EXPECT_EQ(clicks->count, 0);

    GameObject* cover = GameObject::Create("Cover");
    // The camera is at z -100, so the cover is 90 away and the button 100; the touch meets the
    // cover first.
    cover->transform()->set_position({0, 0, -10});
    cover->AddComponent<BoxCollider>()->size = {750, 1334, 1};
    Input::FingerDown(0, {375, 667});
    Frames(2);
    Input::FingerUp(0, {375, 667});
    Frames(2);
    EXPECT_EQ(clicks->count, 0);
    EXPECT_FALSE(button->IsPressed());
}

}  // namespace
