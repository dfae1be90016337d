#pragma once
// The catalogue of stage templates. For now only the normal stages, which the hub counts when it
// chooses the stage of a level.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class StageListManager : public SingletonCustom<StageListManager> {
    ENGINE_COMPONENT(StageListManager)
public:
    // Set in the scene: the normal stage templates in stage order.
    std::vector<engine::Ref<engine::GameObject>> stageList;

    int GetNum() const { return static_cast<int>(stageList.size()); }
};
