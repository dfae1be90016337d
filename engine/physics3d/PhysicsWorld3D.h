#pragma once
// The 3D bodies of one world (an engine module): each fixed step, in the Physics phase just
// after the 2D step, every awake body moves on by the step. Bodies are stepped in the order they
// were enabled, so a run stays a pure function of its seed and input.
#include <vector>

#include "engine/Math.h"

namespace engine {

class Rigidbody;

class PhysicsWorld3D {
public:
    PhysicsWorld3D();
    ~PhysicsWorld3D();
    PhysicsWorld3D(const PhysicsWorld3D&) = delete;
    PhysicsWorld3D& operator=(const PhysicsWorld3D&) = delete;

    static PhysicsWorld3D& Get();
    static PhysicsWorld3D* Find();

    // World units per second squared: the 2D world's pull, 100 units to the metre.
    Vector3 gravity{0, -981.0f, 0};

    void FixedStep();
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }

    // Registration, by the bodies' enable and disable.
    void Add(Rigidbody* rb);
    void Remove(Rigidbody* rb);

private:
    std::vector<Rigidbody*> bodies_;
};

}  // namespace engine
