#include "framework/DebugObject.h"

#include "engine/GameObject.h"
#include "framework/DebugManager.h"

void DebugObject::Awake() {
    DebugManager* debug = DebugManager::Instance();
    bool on = debug && debug->IsDebug(DebugManager::DEBUG_TYPE::MAX);
    gameObject()->SetActive(on);
    if (!on) {
        // Also out of view, in case something shows it again.
        engine::Vector3 p = transform()->localPosition();
        p.y = 2000.0f;
        transform()->set_localPosition(p);
    }
}
