/*
 * Shows the saved coins on the shared HUD whenever the title is enabled, and turns a press of the
 * play button into entry to the main game's hub.
 */
#include "content/TitlePlayBinding.h"

#include "framework/CommonUIManager.h"
#include "framework/GameManager.h"
#include "framework/GameSaveData.h"
#include "framework/ScreenInput.h"
#include "modes/TitleScene.h"
#include "presentation/AudioManager.h"

void TitlePlayBinding::OnEnable() {
    if (CommonUIManager* hud = CommonUIManager::Instance()) hud->SetPointText(GameSaveData::GetHavePoint());
}

void TitlePlayBinding::ClickPlayButton() {
    // While input is blocked the press is dropped before the sound plays or any state changes.
    if (ScreenInput::Blocked()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    if (GameManager* gm = GameManager::Instance()) gm->SetState(GameManager::StateType::DRAW);
    if (TitleScene* title = TitleScene::Instance()) title->Hide();
    GameSaveData::selectMainGameMode = GameSaveData::MainGameMode::MAIN;
}
