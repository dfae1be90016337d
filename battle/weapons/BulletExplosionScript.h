#pragma once
// The blast a rocket or tank shell leaves where it struck. Its visible blast stays hidden until
// it touches a fighter; then its collider goes off (one blast, however many fighters it touches),
// the blast shows and the object goes 5 s later. Untouched, it goes unseen after 10 s.
#include "battle/weapons/BulletScript.h"
#include "engine/Routine.h"

namespace engine {
class BoxCollider2D;
class GameObject;
}  // namespace engine

class BulletExplosionScript : public BulletScript {
    ENGINE_COMPONENT(BulletExplosionScript)
public:
    static constexpr float LIFE_TIME = 10.0f;
    static constexpr float SHOWN_TIME = 5.0f;

    // Set in the template.
    engine::Ref<engine::GameObject> explosionEffect;
    engine::Ref<engine::BoxCollider2D> collider;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    engine::Routine _Destroy();
    bool IsBlasted() const { return blasted; }

private:
    bool blasted = false;
};
