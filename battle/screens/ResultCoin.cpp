/*
 * Runs one burst of coins as a timed routine. Show picks the number of coins and starts _Show,
 * which resets the coins, springs them to their places, holds them and flies them to the counter,
 * about 1.6 s in all. The playing flag tells Show whether an earlier routine has to be stopped
 * first.
 */
#include "battle/screens/ResultCoin.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/tween/KeyTween.h"

using engine::KeyTween;

void ResultCoin::Show(bool _perfect) {
    const int all = static_cast<int>(coinList.size());
    // Integer division rounds down: a list of 7 coins gives a small burst of 3.
    coinNum = _perfect ? all : all / 2;
    // A new burst replaces one still in the air, so no coin is moved by two of them.
    if (playing) StopRoutine(showRoutine);
    showRoutine = StartRoutine(_Show());
}

void ResultCoin::Hide() { ResetCoins(); }

void ResultCoin::ResetCoins() {
    for (auto& coin : coinList) {
        if (!coin) continue;
        // The tween is stopped first, since one still running would move the coin off again after
        // the reset.
        KeyTween::Stop(coin.get());
        coin->SetActive(false);
        coin->transform()->set_localPosition({0, 0, 0});
    }
}

engine::Routine ResultCoin::_Show() {
    playing = true;
    ResetCoins();
    co_await engine::WaitForSeconds(START_WAIT);
    // Anchors beyond the coins are ignored and coins beyond the anchors stay hidden.
    const int n = std::min({coinNum, static_cast<int>(coinList.size()), static_cast<int>(coinListAnchor.size())});
    for (int i = 0; i < n; ++i) {
        engine::GameObject* coin = coinList[static_cast<size_t>(i)].get();
        engine::Transform* to = coinListAnchor[static_cast<size_t>(i)].get();
        if (!coin || !to) continue;
        coin->SetActive(true);
        const engine::Vector3 p = to->localPosition();
        KeyTween::MoveTo(coin, KeyTween::Hash({"x", p.x, "y", p.y, "islocal", true, "time", SPRING_TIME, "easetype",
                                               engine::EaseType::EaseInOutQuad}));
    }
    // Counted from the start of the spring, so the coins rest in place for about 0.8 s of it.
    co_await engine::WaitForSeconds(HOLD_TIME);
    if (coinAnchor) {
        const engine::Vector3 target = coinAnchor->position();
        for (int i = 0; i < n; ++i) {
            engine::GameObject* coin = coinList[static_cast<size_t>(i)].get();
            // A coin left hidden for want of an anchor takes no part in the flight.
            if (!coin || !coin->activeSelf()) continue;
            KeyTween::MoveTo(coin, KeyTween::Hash({"position", engine::Vector3(target.x, target.y, target.z - LAND_IN_FRONT),
                                                   "time", FLY_TIME, "easetype", engine::EaseType::EaseInOutQuad}));
        }
    }
    co_await engine::WaitForSeconds(FLY_TIME);
    ResetCoins();
    playing = false;
}
