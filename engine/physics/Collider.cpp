/*
 * Keeps a collider registered with the physics world while enabled, and tests rays against it
 * alone, leaving the geometry to Intersect.
 */
#include "engine/physics/Collider.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

Collider::~Collider() {
    if (world_) world_->Remove(this);
}

void Collider::OnEnable() { PhysicsWorld::Get().Add(this); }

void Collider::OnDisable() {
    if (world_) world_->Remove(this);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    // Cleared first, so a miss leaves no stale hit.
    hit = RaycastHit{};
    if (!isActiveAndEnabled() || IsDestroyPending() || gameObject()->IsDestroyPending()) return false;
    // Unit length makes t a world distance, comparable with maxDistance.
    Vector3 d = ray.direction.normalized();
    // NaN must be refused here: t > NaN is false, so the limit would never apply.
    if (d.sqrMagnitude() == 0 || std::isnan(maxDistance) || maxDistance < 0) return false;
    Ray unit{ray.origin, d};
    float t = 0;
    if (!Intersect(unit, t) || t > maxDistance) return false;
    hit.collider = const_cast<Collider*>(this);
    hit.point = unit.GetPoint(t);
    hit.distance = t;
    return true;
}

GameObject* RaycastHit::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* RaycastHit::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
