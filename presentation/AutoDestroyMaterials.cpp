/*
 * Places a non-root copy on each object found, so every copy handles just its own renderer.
 */
#include "presentation/AutoDestroyMaterials.h"

#include <vector>

#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"

void AutoDestroyMaterials::Start() {
    if (!IsRoot) return;
    std::vector<engine::GameObject*> hosts;
    for (auto* r : gameObject()->GetComponentsInChildren<engine::Renderer>(false)) hosts.push_back(r->gameObject());
    for (auto* p : gameObject()->GetComponentsInChildren<engine::ParticleSystem>(false)) hosts.push_back(p->gameObject());
    // IsRoot must be false by the time the copy's Start runs, or the copy would spread over its
    // own children again.
    for (auto* go : hosts) go->AddComponent<AutoDestroyMaterials>()->IsRoot = false;
}

void AutoDestroyMaterials::OnDestroy() {
    // Releasing twice (several of these on one object) is harmless.
    if (auto* r = GetComponent<engine::Renderer>()) r->ReleaseOwnMaterial();
}
