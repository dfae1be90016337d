// The options opener that makes its own dialog from a template, and its hint bubble.
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "content/SideModeContent.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "engine/render/Sprite.h"
#include "framework/GameManager.h"
#include "framework/StateBaseClass.h"
#include "modes/OptionButton.h"
#include "modes/OptionDialog.h"
#include "tests/WorldTest.h"

using namespace engine;

namespace {

// Fixture that puts a hand-made options button into the running game scene, with a dialog
// template, an anchor for the dialogs and a bubble of its own.
class OptionButtonTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Log::SetEnabled(false);
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        content::BuildGameScene();
        Frames(40);
        GameManager::Instance()->SetState(GameManager::StateType::DRAW);
        Frames(40);
        GameObject* templ = Resources::CreateTemplate("OptionDialogTemplate");
        content::BuildOptionDialog(templ->transform());
        GameObject* go = GameObject::Create("OptionButton");
        // The object stays inactive while its fields are filled, so the button first becomes
        // active with the template, the anchor and the bubble in place.
        go->SetActive(false);
        button = go->AddComponent<OptionButton>();
        button->dialogTemplate = templ->transform()->Find("OptionDialog")->gameObject();
        button->dialogAnchor = GameObject::Create("DialogAnchor")->transform();
        GameObject* pop = GameObject::Create("Pop", go->transform());
        pop->AddComponent<Sprite>();
        button->pop_auto = pop;
        go->SetActive(true);
        Frames(1);
    }
    void TearDown() override {
        Engine::Reset();
        Log::SetEnabled(true);
    }
    OptionButton* button = nullptr;
};

TEST_F(OptionButtonTest, TheDialogIsMadeOnceWhileItLivesAndAnewAfterItHasClosed) {
    button->OpenDialog();
    OptionDialog* first = button->dialog.get();
    ASSERT_NE(first, nullptr);
    Frames(40);
    // The dialog's buttons work only after its opening animation, so the close click below depends
    // on these 40 frames.
    EXPECT_TRUE(first->IsBtnActive());
    button->OpenDialog();
    EXPECT_EQ(button->dialog.get(), first) << "reused while it exists";

    first->ClickCloseBtn();
    Frames(40);
    EXPECT_EQ(button->dialog.get(), nullptr) << "destroyed once closed";
    button->OpenDialog();
    // Only non-null is checked. A new dialog may be given the old one's address, so comparing it
    // with `first` would prove nothing.
    EXPECT_NE(button->dialog.get(), nullptr);
    Frames(40);
    EXPECT_TRUE(button->dialog->IsBtnActive());
}

TEST_F(OptionButtonTest, TheHintBubblePulsesThenFadesWhiteAndGoesAfter15Seconds) {
    Frames(60);
    EXPECT_NE(button->pop_auto->transform()->localScale().x, 1.0f) << "it pulses";
    // 60 + 780 + 30 frames make 870, which is 14.5 s. The next 60 lead to 15.5 s, past the
    // bubble's end.
    Frames(60 * 13 + 30);  // 14.5 s: fading
    // A reference to a destroyed object tests false, so this has to hold before the sprite is
    // read.
    ASSERT_TRUE(button->pop_auto);
    const Color c = button->pop_auto->GetComponent<Sprite>()->color();
    EXPECT_GT(c.a, 0.0f);
    EXPECT_LT(c.a, 1.0f);
    Frames(60);
    EXPECT_FALSE(button->pop_auto) << "gone after 15 s";
}

TEST_F(OptionButtonTest, DisablingTheButtonRemovesTheBubble) {
    // The button drops its own reference at once, while the object goes a frame later. This second
    // reference is what lets the test see the object itself disappear.
    Ref<GameObject> pop = button->pop_auto;
    button->set_enabled(false);
    EXPECT_FALSE(button->pop_auto);
    Frames(1);
    EXPECT_FALSE(pop) << "the bubble object is destroyed";
}

}  // namespace
