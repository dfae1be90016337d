#pragma once
// Decides at start whether its object is shown.
#include "engine/Component.h"
#include "engine/GameObject.h"

class ObjectController : public engine::Component {
    ENGINE_COMPONENT(ObjectController)
public:
    bool mStartVisibleFlg = true;
    void Start() override { gameObject()->SetActive(mStartVisibleFlg); }
};
