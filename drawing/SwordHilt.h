#pragma once
// The component of a sword-hilt model.
#include "engine/Component.h"
#include "engine/Object.h"

class SwordHilt : public engine::Component {
    ENGINE_COMPONENT(SwordHilt)
public:
    static constexpr float DEFAULT_SCALE = 5000.0f;

    // Local scale back to `scale` on every axis (the shops show previews at it).
    void ResetScale();
    // The hub, given so that a stroke touching the hilt connects it; its "ConnectHilt" is
    // called by name.
    void SetDrawScene(engine::Component* _drawScene) { drawScene = _drawScene; }
    void OnTriggerEnter2D(engine::Collider2D* other) override;

    engine::Ref<engine::Component> drawScene;
    float scale = DEFAULT_SCALE;
};
