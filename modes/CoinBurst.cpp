/*
 * Play lays the coins out and Update moves them until none is left in flight. Both share one
 * clock, time, from which each coin's position is worked out afresh, so no frame builds on the one
 * before. Play during a running burst restarts the pooled coins.
 */
#include "modes/CoinBurst.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "presentation/AudioManager.h"

// Each bound belongs to the next step up: 999 coins give 3, 1000 give 5, and 2500 or more give 16.
int CoinBurst::CountFor(int coins) {
    if (coins < 1000) return 3;
    if (coins < 1500) return 5;
    if (coins < 2000) return 8;
    if (coins < 2500) return 12;
    return 16;
}

void CoinBurst::Play(engine::Vector3 from, int count, engine::Transform* target) {
    if (!coinTemplate) return;
    origin = from;
    targetRef = target;
    time = 0;
    playing = true;
    // The pool only grows. Coins beyond count are hidden and marked arrived, so Update passes over
    // them.
    while (static_cast<int>(coins.size()) < count) {
        engine::GameObject* go = engine::Instantiate(coinTemplate.get(), transform());
        coins.push_back({go, {}, 0, false});
    }
    for (int i = 0; i < static_cast<int>(coins.size()); ++i) {
        Coin& c = coins[static_cast<size_t>(i)];
        const bool used = i < count;
        c.go->SetActive(used);
        c.arrived = !used;
        if (!used) continue;
        const float a = engine::Random::Range(0.0f, 2 * engine::Mathf::PI);
        const float r = engine::Random::Range(0.4f, 1.0f) * SPREAD_RADIUS;
        c.spreadTo = from + engine::Vector3(std::cos(a) * r, std::sin(a) * r, 0);
        c.start = static_cast<float>(i) * STAGGER;
        c.go->transform()->set_position(from);
    }
}

void CoinBurst::Update() {
    if (!playing) return;
    time += engine::Time::deltaTime();
    const engine::Vector3 to = targetRef ? targetRef->position() : origin;
    bool any = false;
    for (Coin& c : coins) {
        if (c.arrived || !c.go) continue;
        any = true;
        engine::Transform* t = c.go->transform();
        const float spread = std::min(time / SPREAD_TIME, 1.0f);
        const float eased = 1 - (1 - spread) * (1 - spread);
        engine::Vector3 at = origin + (c.spreadTo - origin) * eased;
        // Coin 2 has start 0.12, so it rests at its spread point from 0.3 s, leaves at 0.42 s and
        // lands at 0.87 s.
        const float fly = (time - SPREAD_TIME - c.start) / FLY_TIME;
        if (fly > 0) {
            const float f = std::min(fly, 1.0f);
            // Squaring f makes the flight gather speed; z stays that of the spread point.
            at = c.spreadTo + (engine::Vector3(to.x, to.y, c.spreadTo.z) - c.spreadTo) * (f * f);
            if (f >= 1) {
                c.arrived = true;
                c.go->SetActive(false);
                if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::SCORE_IN);
            }
        }
        t->set_position(at);
    }
    // In the frame of the last landing any is still true, so IsPlaying turns false one Update
    // later.
    if (!any) playing = false;
}
