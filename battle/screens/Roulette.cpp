#include "battle/screens/Roulette.h"

#include <cmath>

#include "engine/Transform.h"

float Roulette::GetAngle(engine::Vector3 start, engine::Vector3 target) {
    return std::atan2(target.y - start.y, target.x - start.x) * 57.29578f;
}

int Roulette::MultiplierAt(float angle) {
    if (angle <= ZONE_BORDERS[0]) return 5;
    if (angle <= ZONE_BORDERS[1]) return 4;
    if (angle <= ZONE_BORDERS[2]) return 3;
    return 2;
}

float Roulette::Angle() const {
    if (!startTarget || !endTarget) return 90.0f;
    return GetAngle(startTarget->position(), endTarget->position());
}

int Roulette::CheckResult() const { return MultiplierAt(Angle()); }

void Roulette::Update() {
    if (stopFlg || !arrow) return;
    // The bounds are tested on the angle before this frame's turn, so the arrow turns back one
    // step past each of them.
    const float a = Angle();
    if (plusFlg) {
        arrow->Rotate({0, 0, -TURN_STEP});
        if (a >= -LOWER_TURN && a <= LOWER_TURN) plusFlg = false;
    } else {
        arrow->Rotate({0, 0, TURN_STEP});
        if (a >= UPPER_TURN || a <= UPPER_TURN_WRAPPED) plusFlg = true;
    }
}
