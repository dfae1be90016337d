#include "engine/physics3d/Rigidbody.h"

#include "engine/Transform.h"
#include "engine/physics3d/PhysicsWorld3D.h"

namespace engine {

Rigidbody::~Rigidbody() {
    if (rt_.world) rt_.world->Remove(this);
}

void Rigidbody::OnEnable() {
    rt_.sleeping = false;
    rt_.stillTime = 0;
    PhysicsWorld3D::Get().Add(this);
}

void Rigidbody::OnDisable() {
    if (rt_.world) rt_.world->Remove(this);
}

// A sleeping body wakes when set moving; an awake one keeps counting towards sleep, so a body
// slowed a little at a time still comes to rest.
void Rigidbody::set_velocity(Vector3 value) {
    velocity_ = value;
    if (rt_.sleeping && value != Vector3{}) WakeUp();
}

void Rigidbody::set_angularVelocity(Vector3 degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (rt_.sleeping && degreesPerSecond != Vector3{}) WakeUp();
}

Vector3 Rigidbody::position() const { return transform()->position(); }
void Rigidbody::set_position(Vector3 value) { transform()->set_position(value); }
Quaternion Rigidbody::rotation() const { return transform()->rotation(); }
void Rigidbody::set_rotation(Quaternion value) { transform()->set_rotation(value); }

void Rigidbody::Sleep() {
    velocity_ = {};
    angularVelocity_ = {};
    rt_.sleeping = true;
}

void Rigidbody::WakeUp() {
    rt_.sleeping = false;
    rt_.stillTime = 0;
}

void Rigidbody::Step(float dt, Vector3 gravity) {
    if (isKinematic || rt_.sleeping) return;
    // Velocity first, then position (semi-implicit Euler): steady under constant gravity.
    if (useGravity) velocity_ += gravity * dt;
    Transform* t = transform();
    if (velocity_ != Vector3{}) t->set_position(t->position() + velocity_ * dt);
    const float spin = angularVelocity_.magnitude();
    if (spin > 0) t->set_rotation((Quaternion::AngleAxis(spin * dt, angularVelocity_) * t->rotation()).normalized());
    if (velocity_.magnitude() < sleepSpeed && spin < sleepSpin) {
        rt_.stillTime += dt;
        if (rt_.stillTime >= kTimeToSleep) Sleep();
    } else {
        rt_.stillTime = 0;
    }
}

}  // namespace engine
