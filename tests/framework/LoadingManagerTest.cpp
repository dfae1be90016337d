/*
 * Runs scene transitions through a scene manager and its fade, counting simulated frames at 60 per
 * second. The fixture builds two small templates, one cover and one loading picture, then lets the
 * start-up transition end before a test body begins. One test follows a delayed transition through
 * waiting, covering, holding, swapping and uncovering; another drives the fade directly to see
 * when the picture appears. The last needs no world and checks how a drawn number selects a
 * sprite.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "framework/LoadingManager.h"
#include "framework/LoadingObject.h"
#include "framework/SceneManager.h"
#include "framework/Scene_MainGame.h"
#include "framework/StateBaseClass.h"
#include "tests/WorldTest.h"

using namespace engine;
using Fade = LoadingManager::FADE_TYPE;
using Tmpl = SceneManager::SceneType;

namespace {

// The scene manager with its fade and two small templates, started on the main game.
class LoadingManagerTest : public WorldTest {
protected:
    // The order matters here. The manager's object stays inactive until its fade is assigned, so
    // it comes alive with the fade already in place. The 20 frames at the end let the start-up
    // transition finish, so that a test can begin its own.
    void SetUp() override {
        WorldTest::SetUp();
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        Resources::CreateTemplate("Scene_MainGame")->AddComponent<Scene_MainGame>();
        Resources::CreateTemplate("Scene_Title");
        GameObject* smGo = GameObject::Create("SceneManager");
        smGo->SetActive(false);
        sm = smGo->AddComponent<SceneManager>();
        GameObject* fadeGo = GameObject::Create("Fade");
        fade = fadeGo->AddComponent<LoadingManager>();
        fade->FADE_TIME = 0.5f;
        GameObject* cover = GameObject::Create("Cover", fadeGo->transform());
        fade->mFade = cover->AddComponent<MeshRenderer>();
        fade->originMaterial = std::make_shared<Material>("Cover", Color(0, 0, 0, 1));
        cover->SetActive(false);
        GameObject* image = GameObject::Create("Loading", fadeGo->transform());
        fade->mLoading = image->AddComponent<Sprite>();
        image->SetActive(false);
        fadeGo->SetActive(false);
        fadeGo->SetActive(true);  // Awake again with the cover set
        sm->mLoadingManager = fade;
        smGo->SetActive(true);
        Frames(20);
    }
    bool LoadingShown() const { return fade->mLoading->gameObject()->activeSelf(); }
    SceneManager* sm = nullptr;
    LoadingManager* fade = nullptr;
};

TEST_F(LoadingManagerTest, OutTransitionWaitsFadesHoldsSwapsAndFadesAway) {
    ASSERT_FALSE(sm->GetFadeFlg());
    GameObject* main = sm->GetSceneObject(Tmpl::MAIN_GAME);
    ASSERT_NE(main, nullptr);
    // The delay of 0.5 s is 30 frames at 60 per second, so after 29 the fade still waits in
    // OUT_INIT and two frames later it is covering.
    sm->NextScene(Tmpl::TITLE, Fade::OUT, false, 0.5f);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    Frames(29);  // the delay runs on unscaled time while the game's time stands
    EXPECT_EQ(fade->FadeType(), Fade::OUT_INIT);
    Frames(2);
    EXPECT_EQ(fade->FadeType(), Fade::OUT);
    // Half of the 0.5 s FADE_TIME is 15 frames, so alpha should be near 0.5. The band of 0.4 to
    // 0.6 leaves room for a frame lost at the change of state.
    Frames(15);
    EXPECT_GT(fade->CoverAlpha(), 0.4f);
    EXPECT_LT(fade->CoverAlpha(), 0.6f);
    Frames(16);  // opaque: the main game taken down, the loading picture held 0.5 s
    EXPECT_FLOAT_EQ(fade->CoverAlpha(), 1);
    EXPECT_TRUE(LoadingShown());
    EXPECT_EQ(sm->GetSceneObject(Tmpl::MAIN_GAME), nullptr);
    // During the hold neither template exists: the old one is already gone and the new one is
    // created only at the swap.
    EXPECT_EQ(sm->GetSceneObject(Tmpl::TITLE), nullptr);
    Frames(31);  // swapped, pause lifted, picture hidden
    EXPECT_NE(sm->GetSceneObject(Tmpl::TITLE), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(LoadingShown());
    EXPECT_EQ(sm->GetNowScene(), Tmpl::TITLE);
    // The swap does not end the transition. The flag stays up while the cover fades away, which
    // takes another 30 frames of the 40 that follow.
    EXPECT_TRUE(sm->GetFadeFlg());
    Frames(40);
    EXPECT_FALSE(sm->GetFadeFlg());
    EXPECT_FALSE(fade->mFade->gameObject()->activeSelf());
    EXPECT_EQ(sm->LayerCount(), 0u);  // the swap cleared the stack; nothing left to pop
}

TEST_F(LoadingManagerTest, NoHoldShowsNoPictureAndTheHideSwitchIsOneShot) {
    // The third argument is the hold. With 0 there is no time in which the picture could be seen,
    // so it stays hidden.
    fade->STATE_FADE(Fade::OUT_IMMEDIATE, true, 0, 0);
    Frames(3);
    EXPECT_FALSE(LoadingShown());
    Frames(60);
    ASSERT_FALSE(fade->GetFadeFlg());

    fade->HideLoadingText();
    fade->STATE_FADE(Fade::OUT_IMMEDIATE, true, 0.5f, 0);
    Frames(3);
    EXPECT_FALSE(LoadingShown());  // held, with the picture hidden
    // After an immediate cover the fade spends its hold in IN_INIT, which shows that the picture
    // is absent by request and not because the hold is over.
    EXPECT_EQ(fade->FadeType(), Fade::IN_INIT);
    Frames(90);
    ASSERT_FALSE(fade->GetFadeFlg());
    fade->STATE_FADE(Fade::OUT_IMMEDIATE, true, 0.5f, 0);
    Frames(3);
    EXPECT_TRUE(LoadingShown());  // and shown again next time
}

// Each threshold belongs to the sprite below it: draw 70 still gives sprite 0 and 71 gives 1,
// while 88 still gives 3 and 89 gives 4. The ends of the range, 0 and 99, are covered too.
TEST(LoadingObjectOdds, CumulativeThresholdsPickTheSprite) {
    struct Case {
        int draw, sprite;
    };
    for (const Case& c : {Case{0, 0}, Case{70, 0}, Case{71, 1}, Case{80, 1}, Case{88, 3}, Case{89, 4}, Case{99, 4}})
        EXPECT_EQ(LoadingObject::IndexFor(c.draw), c.sprite) << c.draw;
}

}  // namespace
