#pragma once
// Scene binding of the hub's buttons that carry a number: each upgrade button knows its upgrade
// type and each palette button its colour number.
#include "engine/Component.h"
#include "engine/Object.h"

class DrawScene;

class HubButtonBinding : public engine::Component {
    ENGINE_COMPONENT(HubButtonBinding)
public:
    enum class Kind { Upgrade, InkColor };

    engine::Ref<DrawScene> hub;
    Kind kind = Kind::Upgrade;
    int value = 0;

    void Click();
};
