/*
 * Feeds simulated finger events to a TouchManager and checks the phases, positions, deltas and hit
 * tests it reports. A test queues events through Input and then runs Frames, because the answers
 * are read from the state the manager holds after a frame. The camera's native resolution is 750 x
 * 1334, so one pixel equals one world unit and expected distances can be written in pixels.
 * Touches are addressed by their index among the current touches.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Resources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "framework/TouchManager.h"
#include "tests/WorldTest.h"

using namespace engine;
using T = TouchManager::TOUCH_TYPE;

namespace {

class TouchManagerTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->set_tag("MainCamera");
        camGo->transform()->set_position({0, 0, -10});
        cam = camGo->AddComponent<Camera>();
        cam->nativeResolutionWidth = 750;
        cam->nativeResolutionHeight = 1334;
        GameObject* go = GameObject::Create("TouchManager");
        // The object stays inactive until myCamera is assigned, so the manager first becomes
        // active with its camera in place.
        go->SetActive(false);
        touch = go->AddComponent<TouchManager>();
        touch->myCamera = cam;
        go->SetActive(true);
        Frames(1);
    }
    // Screen pixels to the world of a 750 x 1334 camera centred on the origin.
    static Vector3 World(float x, float y) { return {x - 375, y - 667, 0}; }
    // Compares x and y and ignores z, so a position may lie at another depth and still match.
    static void ExpectNear(Vector3 a, Vector3 b) {
        EXPECT_NEAR(a.x, b.x, 1e-3);
        EXPECT_NEAR(a.y, b.y, 1e-3);
    }
    Camera* cam = nullptr;
    TouchManager* touch = nullptr;
};

TEST_F(TouchManagerTest, DownMoveUpWithPositionsAndDeltasInWorldUnits) {
    Input::FingerDown(0, {100, 200});
    Frames(1);
    EXPECT_TRUE(touch->CheckTouchDown(0));
    ExpectNear(touch->GetTouchPos(T::DOWN, 0), World(100, 200));
    ExpectNear(touch->GetTouchPos(T::MOVE, 0), World(100, 200));
    ExpectNear(touch->GetTouchPosPrev(T::MAX, 0), World(100, 200));
    // On the first frame the previous position equals the current one, so a new touch starts with
    // no movement.
    EXPECT_EQ(touch->GetDeltaPos(0), Vector3::zero());

    Input::FingerMove(0, {130, 160});
    Frames(1);
    EXPECT_TRUE(touch->CheckTouchMove(0));
    // From (100, 200) to (130, 160) is (30, -40), whose length is sqrt(900 + 1600) = 50.
    // MoveVec2Length drops the signs and gives (30, 40).
    ExpectNear(touch->GetDeltaPos(0), {30, -40, 0});
    EXPECT_NEAR(touch->MoveLength(0), 50, 1e-3);
    EXPECT_EQ(touch->MoveVec2Length(0), Vector2(30, 40));
    Frames(1);  // held still
    EXPECT_TRUE(touch->CheckTouchMove(0));
    EXPECT_EQ(touch->GetDeltaPos(0), Vector3::zero());

    Input::FingerUp(0, {130, 160});
    Frames(1);
    EXPECT_TRUE(touch->CheckTouchUp(0));
    // A released touch keeps its slot for the frame that reports UP, and the slot is empty one
    // frame later.
    EXPECT_TRUE(touch->TouchFlg(0));
    Frames(1);
    EXPECT_FALSE(touch->TouchFlg(0));
    EXPECT_TRUE(touch->CheckTouchFlg(T::MAX, 0));
    EXPECT_EQ(touch->GetTouchPos(T::MAX, 0), Vector3::zero());
}

TEST_F(TouchManagerTest, WhenAnEarlierTouchEndsTheLaterOnesMoveDown) {
    Input::FingerDown(0, {100, 100});
    Input::FingerDown(1, {600, 900});
    Frames(1);
    EXPECT_EQ(touch->GetTouchCount(), 2);
    EXPECT_TRUE(touch->IsMultiTouch());
    EXPECT_EQ(touch->GetTouchPos(T::MAX, 2), Vector3::zero());
    Input::FingerUp(0, {100, 100});
    Frames(1);
    EXPECT_TRUE(touch->CheckTouchUp(0));
    // Index 0 still reports the release until this second frame. Then finger 1 takes index 0 and
    // keeps its own position, so an index must not be kept as a finger's identity.
    Frames(1);
    EXPECT_EQ(touch->GetTouchCount(), 1);
    EXPECT_TRUE(touch->CheckTouchMove(0));
    ExpectNear(touch->GetTouchPos(T::MAX, 0), World(600, 900));
    EXPECT_FALSE(touch->TouchFlg(1));
}

TEST_F(TouchManagerTest, GeometryHelpers) {
    // Angles are degrees counted from +x within 0 to 360, so straight down is 270 and not -90.
    EXPECT_FLOAT_EQ(touch->Rot({0, 0, 0}, {0, -1, 0}), 270);
    EXPECT_FLOAT_EQ(touch->Rot({0, 0, 0}, {1, 0, 0}), 0);
    // Equal points have no direction: the result is a zero vector, with no division by a zero
    // length.
    EXPECT_EQ(touch->DirVec2({1, 1, 0}, {1, 1, 0}), Vector2(0, 0));
    EXPECT_EQ(touch->DirVec3({0, 0, 0}, {0, 3, 4}), Vector3(0, 0.6f, 0.8f));
    // The finger is at world (50, 0). The area is a centre and a full size: width 100 reaches x =
    // 50, width 99 ends at 49.5.
    Input::FingerDown(0, {375 + 50, 667});
    Frames(1);
    EXPECT_TRUE(touch->CheckTouchInArea({0, 0, 0}, {100, 100, 0}, 0));  // on the edge counts
    EXPECT_FALSE(touch->CheckTouchInArea({0, 0, 0}, {99, 100, 0}, 0));
}

TEST_F(TouchManagerTest, HitTestsNeedATouchThisFrame) {
    GameObject* target = GameObject::Create("Target");
    target->AddComponent<BoxCollider>()->size = {100, 100, 1};
    GameObject* other = GameObject::Create("Other");
    other->transform()->set_position({300, 0, 0});
    other->AddComponent<BoxCollider>()->size = {100, 100, 1};
    Input::FingerDown(0, {20, 20});
    Input::FingerDown(1, {375, 667});
    Frames(1);
    // Finger 0 lies at world (-355, -647), off both boxes, and finger 1 at the origin, inside the
    // target. Index -1 asks about all current touches.
    EXPECT_FALSE(touch->CheckHitObject(target, 0));
    EXPECT_TRUE(touch->CheckHitObject(target, 1));
    EXPECT_TRUE(touch->CheckHitObject(target, -1));
    EXPECT_FALSE(touch->CheckHitObject(other, -1));
    EXPECT_EQ(touch->GetHitObj(1).gameObject(), target);
    Input::FingerUp(0, {20, 20});
    Input::FingerUp(1, {375, 667});
    Frames(2);
    // The old record still names the target, but the finger has no touch.
    EXPECT_FALSE(touch->CheckHitObject(target, -1));
}

}  // namespace
