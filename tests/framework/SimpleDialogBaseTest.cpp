/*
 * Opens and closes a minimal pop-up with and without a dimming sprite behind it. Opening scales
 * the dialog up and adds a layer to the scene manager; closing reverses this, removes the layer
 * and reports completion once. The scene manager must exist before the dialog opens, because the
 * layer is kept there.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/tween/KeyTween.h"
#include "framework/SceneManager.h"
#include "framework/SimpleDialogBase.h"
#include "presentation/SpriteController.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

class SimpleDialogBaseTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        sm = GameObject::Create("SceneManager")->AddComponent<SceneManager>();
        GameObject* go = GameObject::Create("Popup");
        dialog = go->AddComponent<SimpleDialogBase>();
        GameObject* root = GameObject::Create("Dialog", go->transform());
        // The root starts inactive because an open call on a dialog that is already shown does
        // nothing.
        root->SetActive(false);
        dialog->dialog = root;
        dialog->OnCloseComplete = [this] { ++closed; };
    }
    // Must be called before Open so that the opening finds the sprite. Its starting alpha of 1
    // differs from the dimming's target, so the test can tell that the fade really set it.
    void WithDimming() {
        GameObject* dim = GameObject::Create("Dim", dialog->transform());
        dim->AddComponent<Sprite>()->set_color({0, 0, 0, 1});
        dialog->backGround = dim->AddComponent<SpriteController>();
        dim->SetActive(false);
    }
    SceneManager* sm = nullptr;
    SimpleDialogBase* dialog = nullptr;
    int closed = 0;
};

TEST_F(SimpleDialogBaseTest, OpensAndClosesOnUnscaledTimeWithoutADimmingSprite) {
    Time::set_timeScale(0);
    dialog->Open();
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_FALSE(dialog->IsBtnActive());
    // Only x and y start from 0; z stays 1 throughout.
    EXPECT_EQ(dialog->dialog->transform()->localScale(), Vector3(0, 0, 1));
    // 32 frames are about 0.53 s, enough for the scaling in either direction.
    Frames(32);
    EXPECT_FALSE(dialog->IsDialogAnimation());
    EXPECT_EQ(dialog->dialog->transform()->localScale(), Vector3(1, 1, 1));
    dialog->Open();  // already shown: nothing
    EXPECT_EQ(sm->LayerCount(), 1u);
    dialog->ClickReturnButton();
    // If this second click were accepted, the close could complete twice; the counter of 1 at the
    // end rules that out.
    dialog->ClickReturnButton();  // while closing: ignored
    Frames(32);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_EQ(sm->LayerCount(), 0u);
    EXPECT_EQ(closed, 1);
}

TEST_F(SimpleDialogBaseTest, TheDimmingFadesInToItsAlphaAndOutWithTheClose) {
    WithDimming();
    dialog->Open();
    EXPECT_TRUE(dialog->backGround->gameObject()->activeSelf());
    Frames(20);  // 0.25 s in, 0.33 s gone
    // The fade-in is over by now, so alpha rests at its target of 0.5 and does not go on to 1.
    EXPECT_NEAR(dialog->backGround->ColorA(), 0.5f, 1e-4);
    Frames(15);
    // The 15 frames before this let the opening end. The back key's entry point then runs the same
    // close as the return button, including the completion callback.
    dialog->LayerEnd(SceneManager::LayerCloseType::BACK_KEY);
    Frames(32);
    EXPECT_FALSE(dialog->backGround->gameObject()->activeSelf());
    EXPECT_NEAR(dialog->backGround->ColorA(), 0, 1e-4);
    EXPECT_EQ(closed, 1);
}

}  // namespace
