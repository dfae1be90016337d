// The virtual stick from scripted touches in its check scene: the dead zone, direction and push
// with the knob, taps on the right half, two fingers at once, and the stored switch.
#include "battle/support/ControllerManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "content/VirtualStickScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/ScriptedInput.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/TextMesh.h"

using namespace engine;

namespace {

// Builds the check scene afresh for each test and keeps pointers to the stick's base and its knob.
// The touches are given in world units around those objects and turned into screen pixels, so the
// cases do not depend on the window size.
class ControllerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Resources::Clear();
        // Each test starts from a store held in memory with no switch in it, which is what the
        // default checked in the last test depends on.
        PlayerPrefs::UseMemory();
        Graphics::Open();
        content::BuildVirtualStickScene();
        Step();
        stick = ControllerManager::Find();
        ASSERT_NE(stick, nullptr);
        back = GameObject::Find("Back")->transform();
        knob = back->Find("Stick");
        centre = back->position();
    }
    void TearDown() override { Engine::Reset(); }
    static void Step(int n = 1) {
        for (int i = 0; i < n; ++i) Engine::Get().Step();
    }
    // Screen pixels of a world point.
    static Vector2 Px(Vector3 world) {
        Vector3 s = Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Finger id down at a world point, then moved by `by` in steps of at most 20 units.
    void Drag(int id, Vector3 from, Vector3 by) {
        Input::FingerDown(id, Px(from));
        Step();
        // One more step than the whole twenties in the distance: a move of 200 takes 11 steps of
        // about 18 units, and a move of 0 still takes one step, at the starting point.
        const int steps = 1 + static_cast<int>(by.magnitude() / 20);
        for (int i = 1; i <= steps; ++i) {
            // Each point is worked out from the start and not added to the last one, so the final
            // step lands on from + by without collected rounding.
            Input::FingerMove(id, Px(from + by * (static_cast<float>(i) / steps)));
            Step();
        }
    }
    ControllerManager* stick = nullptr;
    Transform* back = nullptr;
    Transform* knob = nullptr;
    Vector3 centre;
    const Vector3 rightHalf{190, -380, 0};
};

TEST_F(ControllerManagerTest, ADragInTheLeftHalfSteersPastTheDeadZone) {
    struct Case {
        Vector3 by;
        bool moves;
        // The direction lies in the ground plane: the upward part of a drag comes out in z, and y
        // is not checked.
        Vector3 dir;
        float length;
    };
    // The length is the drag over a full push of 85, held at 1. For {6, 8} the drag is 10 long, so
    // the direction is 0.6 and 0.8 and the length 10 / 85, about 0.118.
    const Case cases[] = {
        {{3, 4, 0}, false, {}, 0},                 // inside the dead zone
        {{6, 8, 0}, true, {0.6f, 0, 0.8f}, 10.0f / 85},
        {{40, 0, 0}, true, {1, 0, 0}, 40.0f / 85},
        {{-30, -40, 0}, true, {-0.6f, 0, -0.8f}, 50.0f / 85},
        {{0, 85, 0}, true, {0, 0, 1}, 1},
        {{0, -200, 0}, true, {0, 0, -1}, 1},  // past the full push
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x << "," << c.by.y);
        Drag(0, centre, c.by);
        EXPECT_EQ(stick->IsMove(0), c.moves);
        const Vector3 dir = stick->GetMoveDir(0);
        EXPECT_NEAR(dir.x, c.dir.x, 1e-3f);
        EXPECT_NEAR(dir.z, c.dir.z, 1e-3f);
        EXPECT_NEAR(stick->GetMoveLength(0), c.length, 1e-3f);
        const Vector3 k = knob->localPosition();
        // Direction times length times 85 gives back the drag, so the knob sits under the finger
        // up to the full push: {-30, -40} puts it at -30, -40, while {0, -200} stops it at -85.
        EXPECT_NEAR(k.x, c.dir.x * c.length * 85, 0.05f);
        EXPECT_NEAR(k.y, c.dir.z * c.length * 85, 0.05f);
        EXPECT_FALSE(stick->IsTap(0)) << "the left half gives no taps";
        Input::FingerUp(0, Px(centre + c.by));
        Step();
        EXPECT_FALSE(stick->IsMove(0));
        EXPECT_FALSE(stick->IsTap(0));
        EXPECT_EQ(knob->localPosition(), Vector3::zero()) << "the knob goes back when the finger lifts";
        // A further frame separates this release from the next case's touch, which uses the same
        // finger id.
        Step();
    }
}

TEST_F(ControllerManagerTest, ARightHalfTouchIsATapUnlessItMovesTooFar) {
    struct Case {
        float move;
        bool tap;
    };
    // 74 and 75 stand on either side of the limit: a move of 75 already spoils the tap.
    for (const Case c : {Case{0, true}, Case{74, true}, Case{75, false}, Case{120, false}}) {
        SCOPED_TRACE(c.move);
        Drag(0, rightHalf, {0, c.move, 0});
        EXPECT_FALSE(stick->IsMove(0)) << "the right half never steers";
        // Lifted where the drag ended, so the release adds no movement of its own to the distance
        // being tested.
        Input::FingerUp(0, Px(rightHalf + Vector3(0, c.move, 0)));
        Step();
        EXPECT_EQ(stick->IsTap(0), c.tap);
        Step();
        EXPECT_FALSE(stick->IsTap(0)) << "a tap lasts the frame of its release";
    }
}

TEST_F(ControllerManagerTest, TwoFingersSteerAndTapAtOnceAndKeepTheirSlotsWhenTheFirstLifts) {
    Drag(0, centre, {50, 0, 0});
    ASSERT_TRUE(stick->IsMove(0));
    // The first finger is still held, so this touch must take a second slot and leave the steering
    // one alone.
    Drag(1, rightHalf, {0, 10, 0});
    EXPECT_NEAR(stick->GetMoveLength(0), 50.0f / 85, 1e-3f) << "the second finger leaves the stick alone";
    Input::FingerUp(0, Px(centre + Vector3(50, 0, 0)));
    Step();
    EXPECT_FALSE(stick->IsMove(0));
    EXPECT_FALSE(stick->IsTap(0));
    // The second finger is now the first of the touch list; its slot still follows it.
    Input::FingerMove(1, Px(rightHalf + Vector3(0, 20, 0)));
    Step();
    Input::FingerUp(1, Px(rightHalf + Vector3(0, 20, 0)));
    Step();
    EXPECT_TRUE(stick->IsTap(0));
    // With both fingers up each slot must be free again, marked by -1; a finger number left behind
    // would keep the slot taken.
    for (const auto& slot : stick->GetTouchData(0).touchData) EXPECT_EQ(slot.fingerNo, -1);
    EXPECT_FALSE(stick->IsMove(7)) << "a controller that does not exist has nothing";
    EXPECT_EQ(stick->GetMoveLength(-1), 0.0f);
}

// The check scene played from its shipped script, as --input plays it.
TEST_F(ControllerManagerTest, TheScriptedPlayOfTheCheckSceneSteersAndTaps) {
    // The script is looked up beside this source file, so the test does not depend on the working
    // directory.
    auto script = ScriptedInput::FromFile((std::filesystem::path(__FILE__).parent_path() / "virtual_stick.input").string());
    ASSERT_TRUE(script.has_value());
    Input::SetScript(std::make_shared<ScriptedInput>(std::move(*script)));
    Vector3 lastDir;
    float lastLength = 0;
    for (int i = 0; i < 70; ++i) {
        Step();
        // Frames without steering are skipped, so the last direction and length outlive the
        // release and can be compared after the loop.
        if (!stick->IsMove(0)) continue;
        lastDir = stick->GetMoveDir(0);
        lastLength = stick->GetMoveLength(0);
    }
    Input::SetScript(nullptr);
    const Vector3 drag(70, 40, 0);
    // The drag of (70, 40) is about 80.6 long, inside the full push, so the length is about 0.95.
    // Its y is compared with the direction's z.
    EXPECT_NEAR(lastDir.x, drag.normalized().x, 1e-3f);
    EXPECT_NEAR(lastDir.z, drag.normalized().y, 1e-3f);
    EXPECT_NEAR(lastLength, drag.magnitude() / 85, 1e-3f);
    EXPECT_FALSE(stick->IsMove(0));
    EXPECT_EQ(GameObject::Find("ControllerManager")->GetComponent<content::VirtualStickReadout>()->taps, 1);
}

TEST_F(ControllerManagerTest, TheStoredSwitchShowsOrHidesTheStick) {
    GameObject* root = stick->rootObj.get();
    EXPECT_TRUE(ControllerManager::IsShowVirtualStick()) << "shown on an empty store";
    EXPECT_TRUE(root->activeSelf());
    ControllerManager::set_IsShowVirtualStick(false);
    // The fallback of -1 tells a stored 0 from a switch that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, -1), 0);
    // Setting the switch only writes the store; the stick object is checked after a frame has let
    // it follow.
    Step();
    EXPECT_FALSE(root->activeSelf());
    PlayerPrefs::SetInt(ControllerManager::PREF_IS_SHOW_VIRTUAL_STICK, 2);
    EXPECT_FALSE(ControllerManager::IsShowVirtualStick()) << "only a stored 1 shows it";
    ControllerManager::set_IsShowVirtualStick(true);
    Step();
    EXPECT_TRUE(root->activeSelf());

    stick->SetBtnText(0, false);
    EXPECT_EQ(stick->stickObj[0].btnText->text(), "SHOOT");
    // Hiding affects only what is drawn: the drag below must still steer although the knob does
    // not move.
    stick->HideControllerButton();
    Drag(0, centre, {40, 0, 0});
    EXPECT_EQ(knob->localPosition(), Vector3::zero()) << "a hidden stick's knob stays";
    EXPECT_TRUE(stick->IsMove(0));
}

}  // namespace
