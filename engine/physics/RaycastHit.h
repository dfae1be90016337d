#pragma once
// The answer of a 3D ray test. `collider` reads null when nothing was hit (or the collider is gone since).
#include "engine/Math.h"
#include "engine/physics/HitRef.h"

namespace engine {

class Collider;
class GameObject;
class Transform;

struct RaycastHit {
    HitRef<Collider> collider;
    Vector3 point;       // world position of the hit
    float distance = 0;  // world units from the ray's origin

    GameObject* gameObject() const;
    Transform* transform() const;
};

}  // namespace engine
