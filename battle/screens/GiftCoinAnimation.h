#pragma once
// A burst of coins over a prize: they spring out to their places, hold, and fly to a target (the
// coin counter). The coins and their places are children set in the scene (at least 16).
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ScriptBase.h"

class GiftCoinAnimation : public ScriptBase {
    ENGINE_COMPONENT(GiftCoinAnimation)
public:
    static constexpr float START_WAIT = 0.2f;
    static constexpr float SPREAD_TIME = 0.2f;
    static constexpr float HOLD_TIME = 1.0f;
    static constexpr float FLY_TIME = 0.4f;

    std::vector<engine::Ref<engine::GameObject>> coinList;
    std::vector<engine::Ref<engine::Transform>> coinListAnchor;
    engine::Ref<engine::Transform> coinMoveAnchor;
    int coinNum = 0;

    void Play(int _coinNum, engine::Transform* _moveAnchor);
    bool IsPlaying() const { return playing; }

private:
    engine::Routine _Play();
    void ResetCoins();
    engine::RoutineHandle playRoutine;
    bool playing = false;
};
