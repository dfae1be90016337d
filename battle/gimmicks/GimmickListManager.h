#pragma once
// The catalogue of gimmick templates: one bomb per kind and the trampoline.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class GimmickListManager : public SingletonCustom<GimmickListManager> {
    ENGINE_COMPONENT(GimmickListManager)
public:
    std::vector<engine::Ref<engine::GameObject>> bomList;
    engine::Ref<engine::GameObject> trampoline;

    // A new bomb of a uniformly drawn kind; null without templates.
    engine::GameObject* InstantiateBom();
    engine::GameObject* InstantiateTrampoline();
};
