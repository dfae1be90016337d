#pragma once
// The swinging-arrow coin multiplier (x2 to x5). The arrow turns 3 degrees a frame over the upper
// half circle and back; where it points, read from two points on it (pivot and tip), decides the
// multiplier. The result screen and the mini-game result share it.
#include <array>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"

class Roulette : public engine::Component {
    ENGINE_COMPONENT(Roulette)
public:
    // Upper bounds (degrees, inclusive) of the zones x5, x4 and x3; anything above is x2.
    static constexpr std::array<float, 3> ZONE_BORDERS = {20.0f, 57.0f, 123.0f};
    static constexpr float TURN_STEP = 3.0f;  // degrees per frame, not per second
    // The swing turns back once the arrow has passed these (measured before the turn).
    static constexpr float LOWER_TURN = 5.0f;
    static constexpr float UPPER_TURN = 170.0f;
    static constexpr float UPPER_TURN_WRAPPED = -175.0f;

    // Scene settings: two points on the arrow, its pivot and its tip, and the object that turns.
    engine::Ref<engine::Transform> startTarget;
    engine::Ref<engine::Transform> endTarget;
    engine::Ref<engine::Transform> arrow;
    bool plusFlg = true;  // turning clockwise (towards x5)
    bool stopFlg = false;

    void Update() override;

    void Show() { stopFlg = false; }
    void Stop() { stopFlg = true; }
    // The multiplier under the arrow now, 2 to 5.
    int CheckResult() const;
    // The arrow's direction now, degrees counter-clockwise from +x, -180 to 180.
    float Angle() const;

    // Direction from start to target in the x-y plane, degrees counter-clockwise from +x.
    static float GetAngle(engine::Vector3 start, engine::Vector3 target);
    // The multiplier of an angle; a bound belongs to the lower zone (20 gives 5, 123 gives 3).
    static int MultiplierAt(float angle);
};
