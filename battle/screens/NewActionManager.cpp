#include "battle/screens/NewActionManager.h"

#include "framework/GameManager.h"
#include "presentation/AudioManager.h"

void NewActionManager::Awake() { Hide(); }

void NewActionManager::Show(int) {
    if (rootObj) rootObj->SetActive(true);
    // The figure comes later; until then the screen leads straight on to the hub.
    ClickPlayButton();
}

void NewActionManager::Hide() {
    if (rootObj) rootObj->SetActive(false);
}

void NewActionManager::ClickPlayButton() {
    Hide();
    if (AudioManager* a = AudioManager::Instance()) a->SePlay(AudioManager::SE_INDEX::BUTTON_COMMON);
    if (GameManager* g = GameManager::Instance()) g->SetState(GameManager::StateType::DRAW);
}
