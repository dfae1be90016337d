/*
 * Plays one burst as a single routine: the coins are reset, spread to their places, held, flown to
 * the anchor and hidden again. Play stores the count and target that the routine reads after its
 * first wait.
 */
#include "battle/screens/GiftCoinAnimation.h"

#include <algorithm>

#include "engine/Transform.h"
#include "engine/tween/DelayTween.h"

void GiftCoinAnimation::Play(int _coinNum, engine::Transform* _moveAnchor) {
    coinNum = _coinNum;
    coinMoveAnchor = _moveAnchor;
    // A second Play cuts the running burst short; the new routine's reset gathers the coins from
    // wherever they were.
    if (playRoutine) StopRoutine(playRoutine);
    playRoutine = StartRoutine(_Play());
}

void GiftCoinAnimation::ResetCoins() {
    for (auto& c : coinList) {
        if (!c) continue;
        // The tween goes first, or it would keep moving the coin after it is put back.
        engine::DelayTween::Kill(c.get());
        c->transform()->set_localPosition({0, 0, c->transform()->localPosition().z});
        c->SetActive(false);
    }
}

engine::Routine GiftCoinAnimation::_Play() {
    playing = true;
    ResetCoins();
    co_await engine::WaitForSeconds(START_WAIT);
    // A negative count is raised to 0 before the cast, which would otherwise make it huge; 20
    // coins asked of 16 coins and 16 places give 16.
    const size_t n = std::min({static_cast<size_t>(std::max(coinNum, 0)), coinList.size(), coinListAnchor.size()});
    for (size_t i = 0; i < n; ++i) {
        engine::GameObject* c = coinList[i].get();
        if (!c || !coinListAnchor[i]) continue;
        c->SetActive(true);
        const engine::Vector3 to = coinListAnchor[i]->localPosition();
        engine::DelayTween::MoveLocal(c, {to.x, to.y, c->transform()->localPosition().z}, SPREAD_TIME)
            .SetEase(engine::EaseType::EaseInOutQuad);
    }
    // The hold counts from the start of the spread, so the coins rest for about 0.8 s of it.
    co_await engine::WaitForSeconds(HOLD_TIME);
    if (coinMoveAnchor) {
        const engine::Vector3 target = coinMoveAnchor->position();
        for (size_t i = 0; i < n; ++i)
            if (engine::GameObject* c = coinList[i].get())
                engine::DelayTween::Move(c, {target.x, target.y, target.z - 0.1f}, FLY_TIME)
                    .SetEase(engine::EaseType::EaseInOutQuad);
    }
    co_await engine::WaitForSeconds(FLY_TIME);
    ResetCoins();
    playing = false;
    playRoutine = {};
}
