#pragma once
// Surface settings shared by the colliders that point at it (a shared asset: colliders hold it
// by shared pointer, and a change shows on every collider using it at the next physics sync).
#include <string>

namespace engine {

class PhysicsMaterial2D {
public:
    PhysicsMaterial2D() = default;
    PhysicsMaterial2D(float friction_, float bounciness_) : friction(friction_), bounciness(bounciness_) {}

    std::string name;
    float friction = 0.4f;   // Box2D mixes two colliders' values as the square root of their product
    float bounciness = 0.0f; // the larger of two colliders' values wins
};

}  // namespace engine
