/*
 * Takes the player back to the hub when the back button is clicked, with a click sound, unless
 * input is blocked.
 */
#include "content/UnfinishedScreen.h"

#include "framework/GameManager.h"
#include "framework/ScreenInput.h"
#include "presentation/AudioManager.h"

void UnfinishedScreen::ClickBackButton() {
    if (ScreenInput::Blocked()) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    if (GameManager* game = GameManager::Instance()) game->SetState(GameManager::StateType::DRAW);
}
