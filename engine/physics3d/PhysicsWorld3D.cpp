#include "engine/physics3d/PhysicsWorld3D.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/physics3d/Rigidbody.h"

namespace engine {

PhysicsWorld3D::PhysicsWorld3D() {
    // Freed with the engine's hooks at reset: no removal here (the engine may be a new one by then).
    Engine::Get().AddHook(FramePhase::Physics, HookOrder::PhysicsStep + 1, [this] { FixedStep(); });
}

PhysicsWorld3D::~PhysicsWorld3D() {
    for (Rigidbody* rb : bodies_) rb->rt_.world = nullptr;
}

PhysicsWorld3D& PhysicsWorld3D::Get() { return Engine::Get().Module<PhysicsWorld3D>(); }
PhysicsWorld3D* PhysicsWorld3D::Find() { return Engine::Get().FindModule<PhysicsWorld3D>(); }

void PhysicsWorld3D::FixedStep() {
    const float dt = Engine::Get().fixedDeltaTime();
    for (Rigidbody* rb : bodies_) rb->Step(dt, gravity);
}

void PhysicsWorld3D::Add(Rigidbody* rb) {
    if (rb->rt_.world == this) return;
    rb->rt_.world = this;
    bodies_.push_back(rb);
}

void PhysicsWorld3D::Remove(Rigidbody* rb) {
    if (rb->rt_.world != this) return;
    rb->rt_.world = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), rb), bodies_.end());
}

}  // namespace engine
