#pragma once
// Where a thrown body is after `time` seconds: pushed once by a force over one physics step, or
// launched at a velocity with a little air drag. Per component, gravity scaled as a body's is.
#include "engine/Math.h"

class TrajectoryCalculate {
public:
    static constexpr float DRAG_FACTOR = 0.314159f;

    static engine::Vector3 Force(engine::Vector3 start, engine::Vector3 force, float mass, engine::Vector3 gravity,
                                 float gravityScale, float time);
    static engine::Vector3 Velocity(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 gravity,
                                    float gravityScale, float drag, float time);
};
