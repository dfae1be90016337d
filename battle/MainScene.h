#pragma once
// The battle screen. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class MainScene : public SingletonCustom<MainScene> {
    ENGINE_COMPONENT(MainScene)
public:
    engine::Ref<engine::GameObject> rootObj;
    bool IsBossStage = false;  // the coming fight is a boss fight; set by the hub's stage choice

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
