#pragma once
// The answer of a 2D ray or point query. Reads false when nothing was hit.
#include "engine/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HitRef.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    HitRef<Collider2D> collider;  // null when nothing was hit (or the collider is gone since)
    Vector2 point;                // where the ray met the collider (the origin for a point query)
    Vector2 normal;               // surface normal there; zero for a point query
    float distance = 0;           // world units from the origin
    float fraction = 0;           // distance as a share of the query's length

    explicit operator bool() const { return collider.get() != nullptr; }
    GameObject* gameObject() const;
    Transform* transform() const;
    Rigidbody2D* rigidbody() const;
};

}  // namespace engine
