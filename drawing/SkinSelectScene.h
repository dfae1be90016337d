#pragma once
// The skin shop. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class SkinSelectScene : public SingletonCustom<SkinSelectScene> {
    ENGINE_COMPONENT(SkinSelectScene)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
