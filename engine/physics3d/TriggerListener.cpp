/*
 * Hands a trigger message to those components of one object that also derive from TriggerListener.
 */
#include "engine/physics3d/TriggerListener.h"

#include <vector>

#include "engine/GameObject.h"

namespace engine {

bool TriggerListener::SendTriggerEnter(GameObject* to, Collider* other) {
    if (!to) return false;
    // Collected before the first call, since a listener may change the component list; each entry
    // is checked again at its turn.
    std::vector<Ref<Component>> targets;
    for (const auto& c : to->components()) targets.emplace_back(c.get());
    bool any = false;
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c || !c->enabled() || c->IsDestroyPending()) continue;
        if (auto* listener = dynamic_cast<TriggerListener*>(c)) {
            listener->OnTriggerEnter(other);
            any = true;
        }
    }
    return any;
}

}  // namespace engine
