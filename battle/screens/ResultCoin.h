#pragma once
// The coin panel of a result: a burst of coins that spring out to their places around the panel
// and then fly to the coin counter. A full burst uses every coin, a small one half of them.
// The result screen, the mini-game result and the skin shop's free coins show it.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class ResultCoin : public engine::Component {
    ENGINE_COMPONENT(ResultCoin)
public:
    static constexpr float START_WAIT = 0.2f;
    static constexpr float SPRING_TIME = 0.2f;
    static constexpr float HOLD_TIME = 1.0f;
    static constexpr float FLY_TIME = 0.4f;
    // The coins land just in front of the counter.
    static constexpr float LAND_IN_FRONT = 0.1f;

    // Scene settings: the target of the flight (at the coin counter), the coins, and one burst
    // position per coin, local to the coins' parent.
    engine::Ref<engine::Transform> coinAnchor;
    std::vector<engine::Ref<engine::GameObject>> coinList;
    std::vector<engine::Ref<engine::Transform>> coinListAnchor;
    int coinNum = 0;  // coins in the current burst

    void Show(bool _perfect);
    // Hides every coin and puts it back; a burst already running goes on.
    void Hide();
    bool IsPlaying() const { return playing; }

private:
    engine::Routine _Show();
    void ResetCoins();

    engine::RoutineHandle showRoutine;
    bool playing = false;
};
