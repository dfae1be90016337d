#pragma once
// The life time of a finished stroke: once the release that finished it has happened, a stroke
// that is not permanent counts down the engine's life time and then destroys itself. Copies of
// a drawing (the sword, the mini game's shots) switch this off so that they never expire.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

class DrawingManager;

class DestroyPath : public engine::Component {
    ENGINE_COMPONENT(DestroyPath)
public:
    bool isPermanent = false;
    // The engine's collider point list itself.
    std::shared_ptr<std::vector<engine::Vector2>> newVerticies;
    float destroyCounter = 0;
    bool canDestroy = false;
    engine::Ref<DrawingManager> managerScript;

    void Start() override;
    void Update() override;
};
