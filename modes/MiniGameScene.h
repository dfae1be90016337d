#pragma once
// The balloon mini game. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class MiniGameScene : public SingletonCustom<MiniGameScene> {
    ENGINE_COMPONENT(MiniGameScene)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
