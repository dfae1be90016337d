#pragma once
// The sword (hilt) shop. For now only its root and the Show/Hide
// that the top-level state machine calls.
#include "engine/GameObject.h"
#include "framework/SingletonCustom.h"

class SwordSelectScene : public SingletonCustom<SwordSelectScene> {
    ENGINE_COMPONENT(SwordSelectScene)
public:
    engine::Ref<engine::GameObject> rootObj;

    void Awake() override { Hide(); }
    void Show();
    void Hide();
};
