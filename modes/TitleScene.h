#pragma once
// The title screen. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class TitleScene : public SingletonCustom<TitleScene> {
    ENGINE_COMPONENT(TitleScene)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
