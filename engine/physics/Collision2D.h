#pragma once
// What a collision callback receives. Seen from the receiver: `otherCollider` is the receiver's
// own collider; `collider`, `rigidbody` and `gameObject` are the other side's. Valid for the
// duration of the callback.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vector2 point;   // world units
    Vector2 normal;  // unit; points from the other collider towards the receiver's
};

struct Collision2D {
    Collider2D* collider = nullptr;       // the other side's collider
    Collider2D* otherCollider = nullptr;  // the receiver's collider
    Rigidbody2D* rigidbody = nullptr;     // the other side's body, null for a collider without one
    GameObject* gameObject = nullptr;     // the other side's object
    std::vector<ContactPoint2D> contacts; // empty on exit
    // The other side's velocity minus the receiver's, world units per second; on enter it is
    // taken as the contact began, before the step resolved it.
    Vector2 relativeVelocity;
};

}  // namespace engine
