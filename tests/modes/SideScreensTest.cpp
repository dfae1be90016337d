/*
 * Plays through the title, the options dialog and the profile dialog in the full game scene,
 * mostly by tapping named objects where the camera shows them. The results are read back from the
 * saved preferences, the switch sprites, the audio manager and the game state. SetUp does not
 * build the scene: each test that needs it calls Open, so that it can first save preferences or
 * set the developer flag. The profile tests build on the same fixture and bring up their dialog
 * through the play button.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/GameScene.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/TouchScreenKeyboard.h"
#include "engine/Vibrator.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextMesh.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/StateBaseClass.h"
#include "drawing/DrawScene.h"
#include "drawing/DrawingManager.h"
#include "drawing/StrokeHooks.h"
#include "modes/MiniGameScene.h"
#include "modes/OptionDialog.h"
#include "modes/ProfileScript.h"
#include "modes/TitleScene.h"
#include "presentation/AudioManager.h"
#include "presentation/ButtonController.h"
#include "presentation/SlicedController.h"
#include "presentation/SpriteController.h"
#include "presentation/DM.h"
#include "services/Kestrova.h"
#include "tests/WorldTest.h"

using namespace engine;
using SE = AudioManager::SE_INDEX;
using State = GameManager::StateType;

namespace {

// The game scene as the program opens it; taps go to objects by name at their screen place.
class SideScreensTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        Log::SetEnabled(false);
        Random::InitState(11);
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
        // The motor flag and the pulse record are static. They are set here so that a pulse count
        // of zero means that this test caused none.
        Vibrator::SetHasVibrator(true);
        Vibrator::ClearRecord();
    }
    void TearDown() override {
        DebugManager::SetDeveloperBuild(false);
        // One test takes the motor away, so it is given back for whatever runs next.
        Vibrator::SetHasVibrator(true);
        Engine::Reset();
        Log::SetEnabled(true);
    }
    void Open() {
        content::BuildGameScene();
        Frames(40);
    }
    static void Tap(const char* object) {
        GameObject* go = GameObject::Find(object);
        ASSERT_NE(go, nullptr) << object;
        // The touch goes through the camera to the object's place on the screen, so the press
        // takes the same way as a player's finger.
        Vector3 s = Camera::main()->WorldToScreenPoint(go->transform()->position());
        Input::FingerDown(0, {s.x, s.y});
        Frames(2);
        Input::FingerUp(0, {s.x, s.y});
        Frames(2);
        Frames(20);  // a button takes no second press at once
    }
    static GameObject* ProfileDialog() {
        // The object that is switched on and off is the parent of the one holding the profile
        // script.
        return TitleScene::Instance()->profileObj->transform()->parent()->gameObject();
    }
    static OptionDialog* Options() { return CommonUIManager::Instance()->optionDialog.get(); }
    static std::string SwitchSprite(ButtonController* b) { return b->TextureName(); }
    void OpenOptions() {
        Tap("OptionButton");
        Frames(40);  // past the opening animation
        ASSERT_TRUE(Options()->IsBtnActive());
    }
};

TEST_F(SideScreensTest, SoundSwitchActsAtOnceAndPersists) {
    Open();
    OpenOptions();
    AudioManager* audio = AudioManager::Instance();
    // An effect is started first, so that switching the sound off has something to stop.
    audio->SePlay(SE::CHEER_JOY);
    Frames(1);
    ASSERT_TRUE(audio->IsSePlaying(SE::CHEER_JOY));

    Tap("SoundSwitch");
    EXPECT_EQ(SwitchSprite(Options()->seButton.get()), "off_button");
    // The default of -1 tells a saved 0 from a key that was never written.
    EXPECT_EQ(PlayerPrefs::GetInt(AudioManager::PREF_SE_FLG, -1), 0);
    EXPECT_FALSE(audio->IsSePlaying(SE::CHEER_JOY)) << "playing effects stop";
    EXPECT_FALSE(audio->IsSePlaying(SE::BUTTON_COMMON)) << "switching off makes no click";
    audio->SePlay(SE::BUTTON_COMMON);
    Frames(1);
    EXPECT_FALSE(audio->IsSePlaying(SE::BUTTON_COMMON)) << "effects stay silent";

    // Called directly because Tap runs 24 frames, by which time a short click could be over. Here
    // the sound is looked for one frame later.
    Options()->seButton->ButtonClick();
    Frames(1);
    EXPECT_EQ(SwitchSprite(Options()->seButton.get()), "on_button");
    EXPECT_TRUE(audio->IsSePlaying(SE::BUTTON_COMMON)) << "switching on clicks";

    // The music switch shows its flag and changes nothing.
    Tap("MusicSwitch");
    EXPECT_TRUE(audio->IsBgmFlg());
    EXPECT_EQ(SwitchSprite(Options()->bgmButton.get()), "on_button");

    // The back key closes the dialog like its close button.
    Input::Key(KeyCode::Escape, true);
    Frames(1);
    Input::Key(KeyCode::Escape, false);
    Frames(40);
    EXPECT_FALSE(Options()->IsOpen());
}

TEST_F(SideScreensTest, VibrationSwitchStopsThePulsesAndADeviceWithoutAMotorKeepsItsFlag) {
    Open();
    OpenOptions();
    Tap("VibrationSwitch");
    EXPECT_FALSE(GameSaveData::IsPlayVibe());
    EXPECT_EQ(SwitchSprite(Options()->vibeButton.get()), "off_button");
    // A coin gain vibrates only with the switch on.
    GameSaveData::AddHavePoint(100, true);
    CommonUIManager::Instance()->PlayAddPointAnim();
    // Four seconds give the coin animation time to run, so the absence of a pulse is not just a
    // matter of looking too early.
    Frames(240);
    EXPECT_EQ(Vibrator::PulseCount(), 0u);

    // The switch is turned on again before the motor goes, so the flag has a value that the
    // refused tap could have changed.
    Tap("VibrationSwitch");
    EXPECT_TRUE(GameSaveData::IsPlayVibe());
    Vibrator::SetHasVibrator(false);
    Tap("VibrationSwitch");
    EXPECT_TRUE(DM::Instance()->IsOpen()) << "the not-supported message";
    EXPECT_EQ(SwitchSprite(Options()->vibeButton.get()), "on_button");
    // While the message is above the dialog its switches do nothing.
    Options()->ClickToggleButton(OptionDialog::ButtonType::SE);
    // The call went straight to the dialog and past the touch input, so it is the dialog itself
    // that refuses while a message is open.
    EXPECT_TRUE(AudioManager::Instance()->IsSeFlg());
}

TEST_F(SideScreensTest, SwitchesAreIgnoredWhileTheDialogOpens) {
    Open();
    // Tap returns 24 frames after the press, without the further 40 that OpenOptions waits, so the
    // dialog is still in its opening animation.
    Tap("OptionButton");
    Options()->ClickToggleButton(OptionDialog::ButtonType::SE);
    EXPECT_TRUE(AudioManager::Instance()->IsSeFlg());
}

TEST_F(SideScreensTest, FirstStartSavesACountryAndMarksTheProfileSoPlayEntersTheHub) {
    Open();
    EXPECT_EQ(PlayerPrefs::GetInt(TitleScene::PREF_OPEN_PROFILE), 1);
    // The key is checked first, because the number alone would not show whether a country was
    // really saved.
    ASSERT_TRUE(PlayerPrefs::HasKey(GameSaveData::PREF_PLAYER_COUNTRY));
    const int country = GameSaveData::GetPlayerCountry();
    EXPECT_GE(country, 0);
    EXPECT_LT(country, TitleScene::COUNTRY_NUM);
    Tap("PlayButton");
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    EXPECT_FALSE(ProfileDialog()->activeSelf());
}

TEST_F(SideScreensTest, LaterStartsKeepTheSavedCountry) {
    // Both values must be saved before Open, because the first start of the scene would otherwise
    // choose a country itself.
    PlayerPrefs::SetInt(TitleScene::PREF_OPEN_PROFILE, 1);
    GameSaveData::SetPlayerCountry(17, true);
    Open();
    EXPECT_EQ(GameSaveData::GetPlayerCountry(), 17);
}

TEST_F(SideScreensTest, VariantLineNamesTheABType) {
    struct Case {
        int type;
        const char* text;
    };
    // 0, 1 and 4 are shown as they are, while 7 and -1 lie outside the known variants and fall
    // back to 0.
    for (const Case& c : {Case{0, "A/B testing [variant 0]"}, Case{1, "A/B testing [variant 1]"},
                          Case{4, "A/B testing [variant 4]"}, Case{7, "A/B testing [variant 0]"},
                          Case{-1, "A/B testing [variant 0]"}})
        EXPECT_EQ(TitleScene::ABTestInfo(c.type), c.text) << c.type;
}

TEST_F(SideScreensTest, SaveWipeOnlyInDeveloperRuns) {
    Open();
    GameSaveData::AddHavePoint(500, true);
    // Outside a developer run the call returns without touching the coins and without a message.
    TitleScene::Instance()->DebugDeleteSaveData();
    EXPECT_EQ(GameSaveData::GetHavePoint(), 500) << "not a developer run";
    EXPECT_FALSE(DM::Instance()->IsOpen());

    DebugManager::SetDeveloperBuild(true);
    TitleScene::Instance()->DebugDeleteSaveData();
    EXPECT_FALSE(PlayerPrefs::HasKey(GameSaveData::PREF_PLAYER_COUNTRY));
    EXPECT_EQ(GameSaveData::GetHavePoint(), 0);
    Frames(40);
    // The data is already gone, but quitting waits until the message has been closed.
    EXPECT_FALSE(Engine::Get().quitRequested);
    // The back key closes the message like a tap and runs its callback.
    Input::Key(KeyCode::Escape, true);
    Frames(1);
    Input::Key(KeyCode::Escape, false);
    Frames(40);
    EXPECT_TRUE(Engine::Get().quitRequested);
}

TEST_F(SideScreensTest, DeveloperABSwitchSetsTheTypeForLaterScreens) {
    DebugManager::SetDeveloperBuild(true);
    Open();
    TitleScene::Instance()->DebugChangeABtest(1);
    // Both places are checked: the shared type that other screens ask for and the line that the
    // title shows.
    EXPECT_EQ(Kestrova::Instance()->GetTestType(), Kestrova::TEST_TYPE::TEST_B);
    EXPECT_EQ(TitleScene::Instance()->debugABtestInfoText->text(), "A/B testing [variant 1]");
}

TEST_F(SideScreensTest, TheStrokeEngineTellsTheMiniGameOfItsStrokes) {
    Open();
    StrokeHooks* hooks = MiniGameScene::Instance()->drawingManager->MiniGameHooks();
    // The scene itself is the hooks object. This pointer is the way by which the stroke engine
    // reaches its start and end callbacks.
    EXPECT_EQ(hooks, static_cast<StrokeHooks*>(MiniGameScene::Instance()));
}

// The profile dialog, as the play button opens it while the profile is not marked as seen.
class ProfileDialogTest : public SideScreensTest {
protected:
    void OpenProfile() {
        Open();
        // The first start inside Open marks the profile as seen, so the 0 has to be written
        // afterwards or play would go straight to the hub.
        PlayerPrefs::SetInt(TitleScene::PREF_OPEN_PROFILE, 0);
        Tap("PlayButton");
        ASSERT_TRUE(ProfileDialog()->activeSelf());
        profile = TitleScene::Instance()->profileObj.get();
    }
    // Enters a name through the on-screen keyboard. The text replaces whatever the field held, and
    // the profile takes it over in the frame after Finish.
    void Type(const std::string& typed) {
        Tap("NameField");
        auto k = TouchScreenKeyboard::Current();
        ASSERT_NE(k, nullptr);
        k->text = typed;
        k->Finish();
        Frames(1);
    }
    ProfileScript* profile = nullptr;
};

TEST_F(ProfileDialogTest, ABlankNameKeepsThePlayerOnTheTitleAndANameEntersTheHub) {
    OpenProfile();
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::TITLE);
    Type("   ");
    EXPECT_EQ(GameSaveData::GetPlayerName(), "");
    // With nothing to save, the field shows its placeholder at half opacity. A real name is drawn
    // at full opacity, as checked further down.
    EXPECT_EQ(profile->nameText->text(), ProfileScript::PLACEHOLDER);
    EXPECT_FLOAT_EQ(profile->nameText->color().a, 0.5f);
    Tap("OKButton");
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::TITLE);

    // Eight characters are typed, and the tab and the delete character are dropped, which leaves
    // six. The hex escape ends before the exclamation mark because that is not a hex digit.
    Type("Ken\tji\x7f!");
    EXPECT_EQ(GameSaveData::GetPlayerName(), "Kenji!") << "controls dropped before saving";
    EXPECT_FLOAT_EQ(profile->nameText->color().a, 1.0f);
    // A cancelled entry keeps the name.
    Tap("NameField");
    TouchScreenKeyboard::Current()->text = "Other";
    TouchScreenKeyboard::Current()->Cancel();
    Frames(1);
    EXPECT_EQ(GameSaveData::GetPlayerName(), "Kenji!");

    Tap("OKButton");
    EXPECT_EQ(GameManager::Instance()->CurrentState(), State::DRAW);
    EXPECT_EQ(PlayerPrefs::GetInt(TitleScene::PREF_OPEN_PROFILE), 1);
    EXPECT_FALSE(ProfileDialog()->activeSelf());
}

TEST_F(ProfileDialogTest, FlagChooserSavesTheCountryAndAnUnknownCountryShowsFlagZero) {
    OpenProfile();
    Tap("FlagButton");
    ASSERT_TRUE(profile->selectNationalFlagDialog->activeSelf());
    Tap("Flag13");
    EXPECT_EQ(GameSaveData::GetPlayerCountry(), 13);
    EXPECT_FALSE(profile->selectNationalFlagDialog->activeSelf());
    // The selection frame is moved under the chosen flag, so the name of its parent tells which
    // flag is marked.
    EXPECT_EQ(profile->nationalFlagSelectFlame->transform()->parent()->gameObject()->name(), "Flag13");

    // The chooser has no flag for this number, so the mark falls back to the first one.
    GameSaveData::SetPlayerCountry(25, true);
    GameObject* dialog = ProfileDialog();
    // Switching the dialog off and on makes it read the saved country again.
    dialog->SetActive(false);
    dialog->SetActive(true);
    EXPECT_EQ(profile->nationalFlagSelectFlame->transform()->parent()->gameObject()->name(), "Flag0");
    EXPECT_EQ(GameSaveData::GetPlayerCountry(), 25) << "the saved number stays";
}

}  // namespace
