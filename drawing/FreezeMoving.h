#pragma once
// Holds a finished stroke still while the next one is drawn, so the stroke being drawn cannot
// push it: static while the stroke engine follows a touch, dynamic again afterwards.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class Rigidbody2D;
}  // namespace engine

class FreezeMoving : public engine::Component {
    ENGINE_COMPONENT(FreezeMoving)
public:
    engine::Ref<engine::Rigidbody2D> rigiThis;
    engine::Ref<engine::GameObject> drawingManager;
    // Set while the stroke engine follows a touch.
    static inline bool freeze = false;

    void Start() override;
    void Update() override;
};
