#pragma once
// A fired copy of the player's shape: flies straight at a fixed speed, pops every balloon it
// touches on the way and is removed two seconds after it was fired.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Routine.h"

namespace engine {
class Collider2D;
}

class MiniGameBullet : public engine::Component {
    ENGINE_COMPONENT(MiniGameBullet)
public:
    static constexpr float LIFE_TIME = 2.0f;
    // Shot anchor units per second.
    static constexpr float SPEED = 12.0f;
    // The farthest apart (world units) a shot and a balloon may be for a contact to pop it.
    static constexpr float HIT_DISTANCE = 500.0f;

    engine::Vector3 moveVec;
    bool IsShot = false;

    void Shot(engine::Vector3 _vec);
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;

private:
    void Touch(engine::Collider2D* other);
    engine::Routine Delete();
    engine::RoutineHandle deleteMethod;
};
