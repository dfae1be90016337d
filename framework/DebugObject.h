#pragma once
// Marks a developer-only object: it stays only while the developer flag is on.
#include "engine/Component.h"

class DebugObject : public engine::Component {
    ENGINE_COMPONENT(DebugObject)
public:
    void Awake() override;
};
