#pragma once
// The hub, where the player draws. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class DrawScene : public SingletonCustom<DrawScene> {
    ENGINE_COMPONENT(DrawScene)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
