#pragma once
// The catalogue of stage templates: the normal stages (the hub counts them when it chooses the
// stage of a level), the long three-area stages and the bonus stage.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class StageData;

class StageListManager : public SingletonCustom<StageListManager> {
    ENGINE_COMPONENT(StageListManager)
public:
    // Set in the scene.
    std::vector<engine::Ref<engine::GameObject>> stageList;
    std::vector<engine::Ref<engine::GameObject>> longStageList;
    engine::Ref<engine::GameObject> bonusStage;

    int GetNum() const { return static_cast<int>(stageList.size()); }
    // Instances of the templates; null (with a log line) when the template is missing.
    StageData* InstantiateStage(int _no);
    StageData* InstantiateRandomStage();
    StageData* InstantiateLongStage(int _no);
    StageData* InstantiateRandomLongStage();
    StageData* InstantiateBonusStage();
};
