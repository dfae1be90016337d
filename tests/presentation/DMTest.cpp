/*
 * Opens the dialog box inside a built game scene, presses it, and checks its layout, its place on
 * the layer stack and the callbacks that run. OpenDialog takes alternating keys and values. A
 * press only starts the shrink; the chosen callback runs after the shrink has ended and the box
 * has left the stack, so the tests let about 40 frames pass before they read the recorder. The box
 * and the scene manager are shared instances, fetched in SetUp after the scene's start-up frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/SceneManager.h"
#include "framework/StateBaseClass.h"
#include "presentation/DM.h"
#include "presentation/DMButton.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"
#include "tests/WorldTest.h"

using namespace engine;
using P = DM::PARAM_LIST;

namespace {

// Records which callback ran, and what the box looked like from inside it.
class Recorder : public Component {
    ENGINE_COMPONENT(Recorder)
public:
    std::vector<std::string> calls;
    // Starts as true so that a callback that never ran cannot pass for one that saw the box gone.
    bool activeInsideCallback = true;
    void A() { Record("A"); }
    void B() { Record("B"); }
    void OpenNext() {
        Record("OpenNext");
        // This opens a box from inside a callback, which works because the old box is already
        // inactive by then.
        DM::Instance()->OpenDialog({P::DIALOG_TEXT, "second"});
    }

private:
    void Record(const char* what) {
        calls.push_back(what);
        activeInsideCallback = DM::Instance()->IsActive();
    }
};

class DMTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // The pause level is static and can outlast a test, so it is cleared before the scene is
        // built and begins to run.
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        content::BuildGameScene();
        rec = GameObject::Create("Recorder")->AddComponent<Recorder>();
        Frames(20);  // start-up done
        dm = DM::Instance();
        sm = SceneManager::Instance();
    }
    void TearDown() override {
        // Logging is a global switch, so it is turned on again for whichever test comes next.
        Log::SetEnabled(true);
        WorldTest::TearDown();
    }
    DM::Action CbA() { return DM::Action::Bind(rec, &Recorder::A); }
    DM::Action CbB() { return DM::Action::Bind(rec, &Recorder::B); }
    std::string ButtonSprite(int i) { return dm->GetButton(i)->mTexture->TextureName(); }
    Recorder* rec = nullptr;
    DM* dm = nullptr;
    SceneManager* sm = nullptr;
};

// Uses no fixture: these are static calculations that need neither a scene nor an open box.
TEST(DMLayout, ButtonRowAndAutomaticSize) {
    const float step = DM::ButtonStep(600, 223, 2);
    // Two buttons split the box width, widened by four times 0.14 of a button, into three steps:
    // (600 + 124.88) / 3 = 241.63. The first button then sits half a step left of the centre, and
    // a single one sits at 0.
    EXPECT_NEAR(step, (600 + 0.14f * 223 * 4) / 3, 1e-3);
    EXPECT_NEAR(step, 241.63f, 0.01f);
    EXPECT_NEAR(DM::FirstButtonX(step, 2), -120.81f, 0.01f);
    EXPECT_FLOAT_EQ(DM::FirstButtonX(DM::ButtonStep(600, 223, 1), 1), 0);
    EXPECT_FLOAT_EQ(DM::AutoWidth(400, 600, 500), 600);      // within the border: default
    EXPECT_FLOAT_EQ(DM::AutoWidth(700, 600, 500), 800);      // text + (default - border)
    EXPECT_FLOAT_EQ(DM::AutoHeight(160, 360, 200, false), 360);
    EXPECT_FLOAT_EQ(DM::AutoHeight(160, 360, 200, true), 420);  // 160 > 200 - 50: grows, plus 100
    // The row is measured from the bottom edge at -200: a margin of 50 and half a button, 48, put
    // it at -102.
    EXPECT_FLOAT_EQ(DM::ButtonRowY(400, 96), 50 - 200 + 48);
    // Midway between the top edge at 200 and the row at -102 is 49; half of the 40 passed in lifts
    // it to 69.
    EXPECT_FLOAT_EQ(DM::MessageY(400, -102, 40), 200 - (200 + 102) / 2.0f + 20);
    // Halfway through, the curve is already past its end value of 1, so the box swells beyond full
    // size before it settles.
    EXPECT_NEAR(DM::easeOutBack(0, 1, 0.5f), 1.0876975f, 1e-5);
    EXPECT_NEAR(DM::easeInBack(0, 1, 1), 1, 1e-6);
}

TEST_F(DMTest, TwoCallbacksMakeYesAndNoAndTheBackKeyPressesTheLastAfterTheShrink) {
    dm->OpenDialog({P::DIALOG_TEXT, "Buy?", P::CALL_BACK, DM::List({CbA(), CbB()})});
    ASSERT_EQ(dm->ButtonCount(), 2);
    EXPECT_EQ(dm->GetButton(0)->gameObject()->name(), "DialogButton0");
    EXPECT_EQ(ButtonSprite(0), "common_yes");
    EXPECT_EQ(ButtonSprite(1), "common_no");
    // The pair is centred on the box, so the two x positions differ only in sign.
    EXPECT_NEAR(dm->GetButton(1)->transform()->localPosition().x, -dm->GetButton(0)->transform()->localPosition().x, 1e-3);
    Frames(2);
    EXPECT_EQ(ButtonSprite(0), "common_yes_English");  // the button wrapper's English switch
    EXPECT_TRUE(dm->IsActive());
    // The key goes through the close callback of the top layer, as in play, and counts as a press
    // of the last button, here "no".
    sm->GetNowLayerCloseCallBack()(SceneManager::LayerCloseType::BACK_KEY);
    EXPECT_FALSE(dm->IsOpen());
    EXPECT_TRUE(dm->IsActive());  // shrinking: still the top layer
    Frames(20);
    // The shrink is still running after 20 frames, and the callback must not come before its end.
    EXPECT_TRUE(rec->calls.empty());
    Frames(20);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"B"}));
    EXPECT_FALSE(rec->activeInsideCallback);  // it ran after the box left the stack
    // One layer is left, the one that was below the box.
    EXPECT_EQ(sm->LayerCount(), 1u);
    EXPECT_EQ(dm->ButtonCount(), 0);
}

TEST_F(DMTest, OnlyAsManyButtonsAsCallbacksAndTextsGoOnUnderlays) {
    // The number of callbacks decides: three texts and two callbacks make two buttons, and "Later"
    // is not shown. Given texts also replace the ready-made yes and no pictures with a plain
    // underlay.
    dm->OpenDialog({P::CALL_BACK, DM::List({CbA(), CbB()}), P::BUTTON_TEXT, DM::List({"Shop", "Skip", "Later"})});
    ASSERT_EQ(dm->ButtonCount(), 2);
    EXPECT_EQ(ButtonSprite(0), "common_underlay");
    EXPECT_EQ(dm->GetButton(1)->mText->text(), "Skip");
    // A button pressed twice: the second press is ignored by the button.
    EXPECT_TRUE(dm->GetButton(0)->ClickButton());
    EXPECT_FALSE(dm->GetButton(0)->ClickButton());
    Frames(40);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"A"}));
}

TEST_F(DMTest, WithoutButtonsATapRunsEveryCallbackInOrder) {
    // NON_BUTTON suppresses the pair that two callbacks would otherwise make, so a tap on the box
    // has to stand for both.
    dm->OpenDialog({P::DIALOG_TEXT, "Note", P::CALL_BACK, DM::List({CbA(), CbB()}), P::NON_BUTTON, true});
    EXPECT_EQ(dm->ButtonCount(), 0);
    dm->ClickDialogButton();
    Frames(40);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"A", "B"}));

    rec->calls.clear();
    // A single callback makes no button either; the tap on the box runs it.
    dm->OpenDialog({P::DIALOG_TEXT, "One", P::CALL_BACK, CbA()});
    EXPECT_EQ(dm->ButtonCount(), 0);
    dm->ClickDialogButton();
    Frames(40);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"A"}));

    rec->calls.clear();
    // An empty action still counts as an entry, so the yes and no pair appears and "no" can be
    // pressed.
    dm->OpenDialog({P::DIALOG_TEXT, "Buy?", P::CALL_BACK, DM::List({CbA(), DM::Action()})});
    dm->GetButton(1)->ClickButton();
    Frames(40);
    EXPECT_TRUE(rec->calls.empty());  // "no" without a callback runs nothing
}

TEST_F(DMTest, ATapOnTheScreenReachesTheNearestButtonOfTheBox) {
    dm->OpenDialog({P::DIALOG_TEXT, "Buy?", P::CALL_BACK, DM::List({CbA(), CbB()})});
    // The button moves and grows with the box, so its screen point is taken only after the opening
    // has finished.
    Frames(35);  // grown in
    Camera* cam = Camera::main();
    Vector3 at = cam->WorldToScreenPoint(dm->GetButton(0)->transform()->position());
    Input::FingerDown(0, {at.x, at.y});
    // The finger stays down for two frames so that the press is seen before the release.
    Frames(2);
    Input::FingerUp(0, {at.x, at.y});
    Frames(40);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"A"}));
}

TEST_F(DMTest, ParametersAreReadByTypeAndPositionGroupsOverrideInOrder) {
    // A key may also be a plain string, as "char_size" is here, mixed freely with the enum keys.
    dm->OpenDialog({P::DIALOG_TEXT, DM::List({"a", "b"}), "char_size", 40, P::SHOW_BACK_FADE, false, P::DIALOG_SIZE,
                    Vector2(600, 400), P::POS, Vector2(385, 687), P::POS_X_L, 5.0f});
    EXPECT_EQ(dm->mDialogText->text(), "a\nb");
    EXPECT_FLOAT_EQ(dm->mDialogText->characterSize(), 40.0f);
    EXPECT_NEAR(dm->mTouchBlock->ColorA(), 100.0f / 255.0f, 1e-6);
    EXPECT_EQ(dm->mDialog->Dimensions(), Vector2(600, 400));
    // POS counts from the edge of the screen: 687 less half of 1334 gives y = 20. POS_X_L comes
    // later and is taken as it stands, so it replaces x with 5 and leaves y alone.
    Vector3 p = dm->mDialog->transform()->localPosition();
    EXPECT_FLOAT_EQ(p.x, 5);  // POS_L's axis after POS
    EXPECT_FLOAT_EQ(p.y, 20);
    dm->DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
    // A CHANGE_SCENE close leaves the layer stack to the scene manager, so the test completes the
    // close itself before it opens the box again.
    sm->CloseComplete();

    LogCapture log;
    dm->OpenDialog({P::POS_WH, Vector3(0.5f, 0.75f, 0), P::DIALOG_SIZE_W, "wide"});
    // A value of the wrong type is logged and passed over while the rest of the list still
    // applies: y becomes 1334 * 0.75 - 667 = 333.5.
    EXPECT_TRUE(log.Contains("型が違います : wide"));
    EXPECT_FLOAT_EQ(dm->mDialog->transform()->localPosition().y, 1334 * 0.75f - 667);
    dm->DialogClose(SceneManager::LayerCloseType::CHANGE_SCENE);
    sm->CloseComplete();

    size_t layers = sm->LayerCount();
    // A key without a value rejects the whole call before a layer is added.
    dm->OpenDialog({P::DIALOG_TEXT});
    EXPECT_TRUE(log.Contains("Tween Error: Hash requires an even number of arguments!"));
    EXPECT_EQ(sm->LayerCount(), layers);
    EXPECT_FALSE(dm->IsOpen());
}

TEST_F(DMTest, OneMessageAtATimeButACallbackMayOpenTheNext) {
    dm->OpenDialog({P::DIALOG_TEXT, "first", P::CALL_BACK, DM::Action::Bind(rec, &Recorder::OpenNext)});
    dm->ClickDialogButton();
    // IsOpen is already false here, but the box stays active until the shrink ends, and that is
    // enough to refuse a new message.
    dm->OpenDialog({P::DIALOG_TEXT, "dropped"});  // during the shrink
    EXPECT_EQ(dm->mDialogText->text(), "first");
    Frames(40);
    EXPECT_EQ(rec->calls, (std::vector<std::string>{"OpenNext"}));
    EXPECT_TRUE(dm->IsOpen());
    EXPECT_EQ(dm->mDialogText->text(), "second");
    // The base layer and the second box; the first box has given up its own.
    EXPECT_EQ(sm->LayerCount(), 2u);
}

TEST_F(DMTest, ATemplateChangeLeavesTheBoxClosedEvenMidShrink) {
    dm->OpenDialog({P::DIALOG_TEXT, "Buy?", P::CALL_BACK, DM::List({CbA(), CbB()})});
    dm->GetButton(0)->ClickButton();
    Frames(5);  // shrinking
    sm->LoadScene(SceneManager::SceneType::MAX);  // closes the box with CHANGE_SCENE, clears the stack
    // Counted after the stack was cleared, so a late pop by the interrupted shrink would show as a
    // smaller number. 60 frames are more than the shrink needs.
    size_t layers = sm->LayerCount();
    Frames(60);
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_EQ(sm->LayerCount(), layers);  // the ended shrink popped nobody's layer
    EXPECT_EQ(dm->State(), DM::DIALOG_STATE::CLOSE);
    EXPECT_FALSE(dm->mDialog->gameObject()->activeSelf());
}

}  // namespace
