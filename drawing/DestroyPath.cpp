#include "drawing/DestroyPath.h"

#include <string>

#include "drawing/DrawingManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"

void DestroyPath::Start() {
    engine::GameObject* holder = engine::GameObject::Find(DrawingManager::OBJECT_NAME);
    managerScript = holder ? holder->GetComponent<DrawingManager>() : nullptr;
    if (!managerScript) {
        // Without the engine there is no life time to take: the stroke stays.
        engine::Log::Warning("DestroyPath: no DrawingManager; " + gameObject()->name() + " never expires");
        isPermanent = true;
        return;
    }
    newVerticies = managerScript->newVerticies;
    destroyCounter = managerScript->lifeTime;
    isPermanent = managerScript->isPermanent;
}

void DestroyPath::Update() {
    // The release that finishes the newest stroke arms its countdown.
    if (engine::Input::GetMouseButtonUp(0) &&
        gameObject()->name() == DrawingManager::STROKE_NAME + std::to_string(DrawingManager::cloneNumber - 1))
        canDestroy = true;
    if (destroyCounter > 0 && !isPermanent && canDestroy) {
        destroyCounter -= engine::Time::deltaTime();
        if (destroyCounter <= 0) engine::Destroy(gameObject());
    }
}
