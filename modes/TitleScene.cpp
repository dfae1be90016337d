/*
 * Runs the title screen and hands over to the hub. Awake starts with everything hidden, so Show
 * must be called to bring the title up. Play then either enters the hub directly or, while
 * PREF_OPEN_PROFILE is 0, opens the profile dialog, whose OK button enters the hub in its place.
 * Both routes go through EnterHub, and both buttons are ignored while ScreenInput is blocked.
 */
#include "modes/TitleScene.h"

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/Random.h"
#include "framework/CommonUIManager.h"
#include "framework/DebugManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "modes/ProfileScript.h"
#include "presentation/AudioManager.h"
#include "presentation/DM.h"
#include "services/Kestrova.h"

namespace {
void PlayButtonSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
}
// Relies on Range leaving out its upper bound, which keeps the draw within 0 to 19.
void SaveRandomCountry() { GameSaveData::SetPlayerCountry(engine::Random::Range(0, TitleScene::COUNTRY_NUM), true); }
}  // namespace

void TitleScene::Awake() {
    Hide();
    SetProfileDialogActive(false);
    // Runs on the first start and again after a save wipe, which removes this mark too.
    if (engine::PlayerPrefs::GetInt(PREF_OPEN_PROFILE, 0) == 0) {
        SaveRandomCountry();
        engine::PlayerPrefs::SetInt(PREF_OPEN_PROFILE, 1);
    }
    if (debugABtestInfoText) {
        Kestrova* publisher = Kestrova::Instance();
        int type = publisher ? static_cast<int>(publisher->GetTestType()) : 0;
        debugABtestInfoText->set_text(ABTestInfo(type));
    }
}

// Type 3 gives "A/B testing [variant 3]", while 5 or -1 gives variant 0.
std::string TitleScene::ABTestInfo(int _type) {
    int digit = _type >= 1 && _type <= 4 ? _type : 0;
    return "A/B testing [variant " + std::to_string(digit) + "]";
}

// The coin counter is refreshed here because the points may have changed since the title was last
// shown.
void TitleScene::Show() {
    if (rootObj) rootObj->SetActive(true);
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
}

void TitleScene::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

// Does nothing when the profile object has no parent.
void TitleScene::SetProfileDialogActive(bool active) {
    if (!profileObj) return;
    if (engine::Transform* parent = profileObj->transform()->parent()) parent->gameObject()->SetActive(active);
}

// Shared by the play and profile OK buttons, so the state, the title's visibility and the game
// mode change together.
void TitleScene::EnterHub() {
    if (GameManager* gm = GameManager::Instance()) gm->SetState(GameManager::StateType::DRAW);
    Hide();
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::MAIN;
}

void TitleScene::ClickPlayButton() {
    if (ScreenInput::Blocked()) return;
    PlayButtonSound();
    if (engine::PlayerPrefs::GetInt(PREF_OPEN_PROFILE, 0) == 0) {
        // Drawn before the dialog is activated, because ProfileScript reads the saved country when
        // it is enabled.
        SaveRandomCountry();
        SetProfileDialogActive(true);
        return;
    }
    EnterHub();
}

void TitleScene::ClickProfileOKButton() {
    if (ScreenInput::Blocked()) return;
    // A blank name keeps the dialog open, without even a button sound.
    if (!profileObj || profileObj->IsBlankSpace()) return;
    PlayButtonSound();
    EnterHub();
    SetProfileDialogActive(false);
    // Set on OK and not on opening, so a dialog left unfinished comes up again at the next press
    // of play.
    engine::PlayerPrefs::SetInt(PREF_OPEN_PROFILE, 1);
}

// Accepts types 0 to 2; another number leaves the publisher's test type unchanged and the line
// reads variant 0.
void TitleScene::DebugChangeABtest(int _type) {
    if (!DebugManager::IsDeveloperBuild()) return;
    std::vector<std::string> text;
    switch (_type) {
        case 0: text = {"・コントロール", "", "<size=40>- Control</size>"}; break;
        case 1: text = {"・ミニゲーム追加", "", "<size=40>- Mini-Game</size>"}; break;
        case 2:
            text = {"・Change Your Weapon", "チュートリアル", "", "<size=40>- Change Your Weapon</size>",
                    "<size=40>tutorial</size>"};
            break;
        default: break;
    }
    Kestrova* publisher = Kestrova::Instance();
    if (publisher && _type >= 0 && _type <= 2) publisher->SetTestType(static_cast<Kestrova::TEST_TYPE>(_type));
    if (debugABtestInfoText) debugABtestInfoText->set_text(ABTestInfo(_type >= 0 && _type <= 2 ? _type : 0));
    if (DM* dm = DM::Instance()) dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, text, DM::PARAM_LIST::CHAR_SIZE, 7.0f});
}

void TitleScene::DebugDeleteSaveData() {
    // Wiping the player's progress is a developer tool only.
    if (!DebugManager::IsDeveloperBuild()) return;
    if (DM* dm = DM::Instance())
        dm->OpenDialog({DM::PARAM_LIST::DIALOG_TEXT, std::vector<std::string>{"All data deleted.", "You need to reboot."},
                        DM::PARAM_LIST::CHAR_SIZE, 7.0f, DM::PARAM_LIST::CALL_BACK,
                        DM::Action::Bind(this, &TitleScene::CallbackDebugDeleteSaveData)});
    // The wipe does not wait for the message: the data is gone by the time the player presses its
    // button, which then asks the engine to quit.
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
    engine::Log::Info("All saved data deleted.");
}

// Just raises the engine's quit request.
void TitleScene::CallbackDebugDeleteSaveData() { engine::Engine::Get().quitRequested = true; }
