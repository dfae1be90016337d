/*
 * Tests a ray against the registered 3D colliders one by one; Raycast takes the front of
 * RaycastAll's sorted list.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits;
    PhysicsWorld* world = PhysicsWorld::Find();
    if (!world) return hits;
    for (Collider* c : world->colliders3D()) {
        int layer = c->gameObject()->layer();
        // The range test comes first because shifting by a negative count or by 32 and more is
        // undefined.
        if (layer < 0 || layer >= 32 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) continue;
        RaycastHit hit;
        if (c->Raycast(ray, hit, maxDistance)) hits.push_back(hit);
    }
    // The stable sort keeps equal distances in colliders3D() order, which Raycast's tie rule
    // relies on.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    hit = hits.empty() ? RaycastHit{} : hits.front();
    return !hits.empty();
}

}  // namespace engine
