#pragma once
// Removes its own object a fixed time of scaled game time after it starts.
#include "engine/Engine.h"
#include "framework/ScriptBase.h"

class SimpleEffect : public ScriptBase {
    ENGINE_COMPONENT(SimpleEffect)
public:
    float lifeTime = 1;
    void Start() override {
        engine::GameObject* self = gameObject();
        WaitAfterExec(lifeTime, [self] { engine::Destroy(self); });
    }
};
