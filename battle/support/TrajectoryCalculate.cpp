#include "battle/support/TrajectoryCalculate.h"

#include "engine/Engine.h"

engine::Vector3 TrajectoryCalculate::Force(engine::Vector3 start, engine::Vector3 force, float mass,
                                           engine::Vector3 gravity, float gravityScale, float time) {
    // The force acts for one physics step, so the body leaves at force / mass x step.
    const float step = engine::Time::fixedDeltaTime();
    return start + force / mass * step * time + gravity * 0.5f * gravityScale * time * time;
}

engine::Vector3 TrajectoryCalculate::Velocity(engine::Vector3 start, engine::Vector3 velocity, engine::Vector3 gravity,
                                              float gravityScale, float drag, float time) {
    return start + velocity * time + gravity * 0.5f * gravityScale * time * time - velocity * DRAG_FACTOR * drag * time * time;
}
