#pragma once
// A conveyor piece of a stage: the player's body (an object tagged "Player") carried on it moves
// 6 units a second to the left in its local x, as fast as the scrolling background.
#include "engine/Component.h"

class RoadScript : public engine::Component {
    ENGINE_COMPONENT(RoadScript)
public:
    static constexpr float SPEED = 6.0f;
    void OnCollisionStay2D(const engine::Collision2D& c) override;
};
