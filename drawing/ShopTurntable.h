#pragma once
// The turning preview beside a shop's list: two roots that turn together about the vertical
// axis, by themselves after a short pause, or by hand while a finger that went down on the
// touch area moves (a move to the right turns by a negative angle).
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Transform.h"

class ShopTurntable : public engine::Component {
public:
    // Scene settings.
    engine::Ref<engine::Transform> rootUniformOperation;
    engine::Ref<engine::Transform> rootUniformOutlineOperation;
    engine::Ref<engine::GameObject> hitCheckArea;
    float ROT_SPEED = 0.5f;  // degrees per second of the automatic turn

    // Run-time state.
    float rotIntervalTime = 0;
    bool isTouch = false;
    bool isAutoRot = false;

    void Update() override;

protected:
    // Both roots face the viewer at (0, 180, 0), then stand still 1 s before turning.
    void RestartTurn();
    void RotateRoots(float degrees);
};
