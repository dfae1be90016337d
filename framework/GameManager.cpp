/*
 * Switches between the game's screens by hiding the ones being left and showing the one being
 * entered. Start enters TITLE, and each later change goes through SetState, which records the old
 * and new state, runs the entry action and logs the name. The screens are reached through their
 * shared instances, and a missing one does not stop the others.
 */
#include "framework/GameManager.h"

#include <string>

#include "battle/MainScene.h"
#include "drawing/DrawScene.h"
#include "drawing/SkinSelectScene.h"
#include "drawing/SwordSelectScene.h"
#include "engine/Log.h"
#include "framework/GameSaveData.h"
#include "modes/MiniGameScene.h"
#include "modes/TitleScene.h"

namespace {

// A missing screen is skipped so that the rest of the entry still runs; Instance has already
// logged it.
template <class Screen>
void ShowScreen() {
    if (Screen* s = Screen::Instance()) s->Show();
}

template <class Screen>
void HideScreen() {
    if (Screen* s = Screen::Instance()) s->Hide();
}

// These two are reached through their registration only (no scene scan), so they must have
// been enabled once before; when not, say so and go on.
template <class Screen>
void HideRegistered(const char* state) {
    // Reads the registered reference directly, where Instance could search the scene.
    if (Screen* s = Screen::instance.get()) {
        s->Hide();
        return;
    }
    engine::Log::Warning(std::string(Screen::StaticTypeName()) + " is not registered yet; entering " + state +
                         " skips its Hide.");
}

}  // namespace

const char* GameManager::StateName(StateType _state) {
    switch (_state) {
        case StateType::TITLE: return "TITLE";
        case StateType::DRAW: return "DRAW";
        case StateType::SKIN_SELECT: return "SKIN_SELECT";
        case StateType::SWORD_SELECT: return "SWORD_SELECT";
        case StateType::START: return "START";
        case StateType::BATTLE: return "BATTLE";
        case StateType::MOVE_AREA: return "MOVE_AREA";
        case StateType::RESULT: return "RESULT";
        case StateType::MINI_GAME: return "MINI_GAME";
    }
    // Reached for a number outside the enum; SetState then logs the number itself.
    return nullptr;
}

void GameManager::SetState(StateType _state) {
    // Both fields change before any screen is called, so a Show or Hide that asks for CurrentState
    // sees the new state. Entering the same state twice makes PrevState equal to it.
    prevState_ = currentState_;
    currentState_ = _state;
    switch (_state) {
        case StateType::TITLE:
            ShowScreen<TitleScene>();
            // Records the balance held on reaching the title as the previous one and saves at
            // once.
            GameSaveData::SetPrevHavePoint(GameSaveData::GetHavePoint(), true);
            break;
        case StateType::DRAW:
            // DRAW hides each of the other screens handled here, so it can be entered from any of
            // them.
            HideScreen<TitleScene>();
            HideScreen<MainScene>();
            HideScreen<SkinSelectScene>();
            HideScreen<SwordSelectScene>();
            HideRegistered<MiniGameScene>("DRAW");
            ShowScreen<DrawScene>();
            break;
        case StateType::SKIN_SELECT:
            HideScreen<DrawScene>();
            ShowScreen<SkinSelectScene>();
            break;
        case StateType::SWORD_SELECT:
            HideScreen<DrawScene>();
            ShowScreen<SwordSelectScene>();
            break;
        case StateType::START:
            HideScreen<DrawScene>();
            ShowScreen<MainScene>();
            break;
        case StateType::MINI_GAME:
            HideScreen<DrawScene>();
            ShowScreen<MiniGameScene>();
            HideRegistered<MainScene>("MINI_GAME");
            break;
        case StateType::BATTLE:
        case StateType::MOVE_AREA:
        case StateType::RESULT:
            break;  // the battle screen drives these
    }
    const char* name = StateName(_state);
    // Logged after the entry action, so messages from the screens come before this line.
    engine::Log::Info(std::string("State: ") + (name ? name : std::to_string(static_cast<int>(_state))));
}
