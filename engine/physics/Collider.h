#pragma once
// Base of the 3D hit-test colliders (touch rays, world bounds): plain geometry under the
// object's full world transform, no simulation. Rays hit from outside only: a ray that starts
// inside a collider does not hit it.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

class PhysicsWorld;
struct RaycastHit;

class Collider : public Component {
public:
    Collider() = default;
    Collider(const Collider& o) : Component(o), isTrigger(o.isTrigger) {}
    ~Collider() override;

    bool isTrigger = false;  // rays hit triggers too; the flag is for the game's own use

    // World-space box around the collider, computed whether or not it is active.
    virtual Bounds bounds() const = 0;
    // This collider alone, whatever its layer; false while it is disabled or inactive.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    // Distance along `ray` (unit direction) to where it enters the shape, if it does.
    virtual bool Intersect(const Ray& ray, float& distance) const = 0;

private:
    friend class PhysicsWorld;
    friend class Physics;
    PhysicsWorld* world_ = nullptr;  // set while registered; never copied
};

}  // namespace engine
