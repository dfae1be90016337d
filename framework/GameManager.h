#pragma once
// The one top-level state of the game: which screen the player is on. SetState is the only
// way to change it; entering a state runs its fixed entry action on the screens.
#include "framework/SingletonCustom.h"

class GameManager : public SingletonCustom<GameManager> {
    ENGINE_COMPONENT(GameManager)
public:
    enum class StateType : int {
        TITLE = 0,
        DRAW = 1,
        SKIN_SELECT = 2,
        SWORD_SELECT = 3,
        START = 4,
        BATTLE = 5,
        MOVE_AREA = 6,
        RESULT = 7,
        MINI_GAME = 8,
    };

    // Entering the current state again runs its entry again.
    void SetState(StateType _state);
    StateType CurrentState() const { return currentState_; }
    StateType PrevState() const { return prevState_; }

    static const char* StateName(StateType _state);

    void Start() override { SetState(StateType::TITLE); }

private:
    StateType currentState_ = StateType::TITLE;
    StateType prevState_ = StateType::TITLE;
};
