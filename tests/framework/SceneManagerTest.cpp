/*
 * Exercises the scene manager inside the full game scene: start-up, the back key, pop-ups and
 * template loading. The layer stack ties these together, since each screen, pop-up or running fade
 * puts a close callback on it and the back key goes to the top one. Most tests first run 20 frames
 * so that the start-up fade has ended. Stack size and top callback then show who would receive the
 * next key press.
 */
#include <gtest/gtest.h>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Resources.h"
#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/LoadingManager.h"
#include "framework/SceneManager.h"
#include "framework/Scene_MainGame.h"
#include "framework/StateBaseClass.h"
#include "modes/OptionDialog.h"
#include "presentation/AudioManager.h"
#include "presentation/SpriteController.h"
#include "tests/WorldTest.h"

using namespace engine;
using LayerCloseType = SceneManager::LayerCloseType;

namespace {

// Started after the scene manager in the first frame: sees the world between the request and
// the swap.
class StartProbe : public Component {
    ENGINE_COMPONENT(StartProbe)
public:
    float timeScaleAtStart = -1;
    bool fadeAtStart = false;
    size_t layersAtStart = 0;
    bool topIsFade = false;
    void Start() override {
        timeScaleAtStart = Time::timeScale();
        SceneManager* sm = SceneManager::Instance();
        fadeAtStart = sm->GetFadeFlg();
        layersAtStart = sm->LayerCount();
        LoadingManager* fade = sm->mLoadingManager.get();
        // Two bound callbacks are equal when both object and method match, so this holds only if
        // the fade's own LayerEnd is on top.
        topIsFade = sm->GetNowLayerCloseCallBack() == SceneManager::LayerClose::Bind(fade, &LoadingManager::LayerEnd);
    }
};

class SceneManagerTest : public WorldTest {
protected:
    // Logging is switched on before the scene is built, so that a test can see start-up switch it
    // off. The probe is created after the scene, which makes its Start run after the manager's in
    // the same first frame.
    void SetUp() override {
        WorldTest::SetUp();
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        Log::SetEnabled(true);
        content::BuildGameScene();
        probe = GameObject::Create("Probe")->AddComponent<StartProbe>();
        sm = SceneManager::Instance();
    }
    // Start-up turns logging off for the whole process, so it is restored here for the tests that
    // follow and read the log.
    void TearDown() override {
        Log::SetEnabled(true);
        WorldTest::TearDown();
    }
    // The key is held for one frame and released for one, so each call is a separate press. A call
    // therefore moves the world on by two frames, which counts towards running animations.
    void PressBack() {
        Input::Key(KeyCode::Escape, true);
        Frames(1);
        Input::Key(KeyCode::Escape, false);
        Frames(1);
    }
    // An empty stack gives an unset callback, which counts as no match. Only the target object is
    // compared, not the method.
    bool TopIs(Component* layer) const {
        auto top = sm->GetNowLayerCloseCallBack();
        return top.IsSet() && top.target() == layer;
    }
    StartProbe* probe = nullptr;
    SceneManager* sm = nullptr;
};

TEST_F(SceneManagerTest, StartUpSwapsOnTheFadesFirstUpdateAndEndsTheFadeShortlyAfter) {
    ASSERT_NE(sm, nullptr);
    Frames(1);
    // Between the request and the swap: paused, the fade's callback on top.
    EXPECT_EQ(probe->timeScaleAtStart, 0.0f);
    EXPECT_TRUE(probe->fadeAtStart);
    EXPECT_EQ(probe->layersAtStart, 1u);
    EXPECT_TRUE(probe->topIsFade);
    // After the first frame: swapped, pause lifted, the main game's layer the only one.
    EXPECT_NE(sm->GetSceneObject(SceneManager::SceneType::MAIN_GAME), nullptr);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(sm->LayerCount(), 1u);
    EXPECT_NE(FindFirstActive<Scene_MainGame>(), nullptr);
    EXPECT_TRUE(sm->GetFadeFlg());
    EXPECT_EQ(Engine::Get().targetFrameRate, 60);
    EXPECT_EQ(Engine::Get().vSyncCount, 0);
    EXPECT_FALSE(Engine::Get().gyroEnabled);
    EXPECT_FALSE(Log::IsEnabled());
    Frames(4);
    // The swap is not the end of the fade: it still runs after 5 frames in all and is over by 13.
    EXPECT_TRUE(sm->GetFadeFlg());
    Frames(8);
    EXPECT_FALSE(sm->GetFadeFlg());
    // The fade's end must not pop a second layer. Its own entry went with the swap, so the main
    // game's layer has to survive.
    EXPECT_EQ(sm->LayerCount(), 1u);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
    EXPECT_EQ(sm->GetNowScene(), SceneManager::SceneType::MAIN_GAME);
}

TEST_F(SceneManagerTest, BackKeyOnAScreenOnlyPlaysTheButtonSound) {
    Frames(20);
    AudioManager* audio = AudioManager::Instance();
    // The source for this sound does not exist until it is first played, so its appearance after
    // the key press proves that the sound was played.
    ASSERT_EQ(audio->SeSource(AudioManager::SE_INDEX::BUTTON_COMMON), nullptr);
    PressBack();
    EXPECT_NE(audio->SeSource(AudioManager::SE_INDEX::BUTTON_COMMON), nullptr);
    EXPECT_EQ(sm->LayerCount(), 1u);
    EXPECT_EQ(GameManager::Instance()->CurrentState(), GameManager::StateType::TITLE);
}

TEST_F(SceneManagerTest, BackKeyDuringATransitionReachesOnlyTheFade) {
    Frames(20);
    sm->mLoadingManager->STATE_FADE(LoadingManager::FADE_TYPE::OUT, false, 0, 0.5f);
    // A running fade adds its own layer above the main game's, which is why the count is 2 and why
    // the key stops there.
    ASSERT_EQ(sm->LayerCount(), 2u);
    PressBack();
    EXPECT_EQ(sm->LayerCount(), 2u);
    EXPECT_TRUE(TopIs(sm->mLoadingManager.get()));
    // A request while the fade runs is ignored.
    sm->NextScene(SceneManager::SceneType::TITLE, LoadingManager::FADE_TYPE::IN, true, 0);
    // The refused request leaves even the stored target untouched, so it cannot take effect later
    // when the fade ends.
    EXPECT_EQ(sm->GetNextScene(), SceneManager::SceneType::MAIN_GAME);
}

TEST_F(SceneManagerTest, BackKeyClosesAPopUpOnlyOnceItsOpeningHasEnded) {
    Frames(20);
    CommonUIManager::Instance()->ClickOptionButton();
    OptionDialog* dialog = CommonUIManager::Instance()->optionDialog.get();
    ASSERT_TRUE(dialog->IsOpen());
    // Opening puts the dialog's layer above the main game's, and it stays there until the closing
    // animation has ended.
    ASSERT_TRUE(TopIs(dialog));
    Time::set_timeScale(0);  // pop-ups animate on unscaled time
    PressBack();  // during the opening: the sound only
    EXPECT_TRUE(dialog->IsOpen());
    EXPECT_EQ(sm->LayerCount(), 2u);
    // 30 frames, together with the two of the key press, are enough for the opening to finish.
    // From here a back key is allowed to close.
    Frames(30);
    EXPECT_FALSE(dialog->IsDialogAnimation());
    PressBack();  // open and at rest: closes
    EXPECT_TRUE(dialog->IsDialogAnimation());
    // The previous press used two frames, so the closing is still running. A second close accepted
    // here would pop the main game's layer as well.
    PressBack();  // during the closing: the sound only
    Frames(40);
    EXPECT_FALSE(dialog->IsOpen());
    EXPECT_FALSE(dialog->backGround->gameObject()->activeSelf());
    EXPECT_EQ(sm->LayerCount(), 1u);
    EXPECT_TRUE(TopIs(FindFirstActive<Scene_MainGame>()));
}

TEST_F(SceneManagerTest, LoadingAnExistingTemplateShowsItAgainAndDestroyActsOnTheCurrentOne) {
    Frames(20);
    GameObject* main = sm->GetSceneObject(SceneManager::SceneType::MAIN_GAME);
    ASSERT_NE(main, nullptr);
    main->SetActive(false);
    // The template already exists, so it is activated again and no second copy is made. MAX is
    // passed, yet the main game is shown.
    sm->LoadScene(SceneManager::SceneType::MAX);
    EXPECT_EQ(sm->GetSceneObject(SceneManager::SceneType::MAIN_GAME), main);
    EXPECT_TRUE(main->activeSelf());
    EXPECT_EQ(sm->GetPrevScene(), SceneManager::SceneType::MAIN_GAME);
    // The argument is not used: the current template, the main game, is destroyed.
    sm->DestroyScene(SceneManager::SceneType::TITLE);
    EXPECT_EQ(sm->GetSceneObject(SceneManager::SceneType::MAIN_GAME), nullptr);
    // The manager forgets the object at once, while the object itself is only marked and goes away
    // later, so the raw pointer can still be read here.
    EXPECT_TRUE(main->IsDestroyPending());
    sm->CloseComplete();
    sm->CloseComplete();  // an empty stack is left alone
    EXPECT_EQ(sm->LayerCount(), 0u);
}

}  // namespace
