#pragma once
// A burst of coins that spring out from a point and fly one after another to a target (the coin
// counter), each arrival with the coin sound. The coin objects are the burst's children, made
// once and reused; the burst hides them again when the last has arrived.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class CoinBurst : public engine::Component {
    ENGINE_COMPONENT(CoinBurst)
public:
    static constexpr float SPREAD_TIME = 0.3f;
    static constexpr float FLY_TIME = 0.45f;
    static constexpr float STAGGER = 0.06f;
    static constexpr float SPREAD_RADIUS = 110.0f;

    // Scene setting: one coin, copied for as many as a burst needs (kept hidden).
    engine::Ref<engine::GameObject> coinTemplate;

    // `count` coins from `from` (world) to `target`.
    void Play(engine::Vector3 from, int count, engine::Transform* target);
    bool IsPlaying() const { return playing; }
    void Update() override;

    // Coins in a burst for an amount claimed.
    static int CountFor(int coins);

private:
    struct Coin {
        engine::Ref<engine::GameObject> go;
        engine::Vector3 spreadTo;
        float start = 0;
        bool arrived = false;
    };
    std::vector<Coin> coins;
    engine::Vector3 origin;
    engine::Ref<engine::Transform> targetRef;
    float time = 0;
    bool playing = false;
};
