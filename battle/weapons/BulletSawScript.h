#pragma once
// A flying saw blade: it spins 10 degrees every frame (whatever the frame rate), rings on every
// fighter it passes and flies on.
#include "battle/weapons/BulletScript.h"

namespace engine {
class GameObject;
}

class BulletSawScript : public BulletScript {
    ENGINE_COMPONENT(BulletSawScript)
public:
    static constexpr float SPEED = 6000.0f, LIFE_TIME = 2.0f;
    static constexpr float SPIN_PER_FRAME = 10.0f;

    engine::Ref<engine::GameObject> bulletObj;  // the blade model that spins

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};
