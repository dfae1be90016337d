#include "battle/fighter/FlatFacing.h"

#include <cmath>

#include "engine/Transform.h"

void FlatFacing::LateUpdate() {
    engine::Transform* fighter = transform()->parent();
    if (!fighter) return;
    const engine::Vector3 forward = fighter->forward();
    // Facing -x reads as mirrored; facing the camera (or away) keeps the last side.
    if (forward.x < -0.3f) mirrored_ = true;
    else if (forward.x > 0.3f) mirrored_ = false;
    // How far the fighter's up has turned towards (or away from) where it faces, in degrees.
    const engine::Vector3 up = fighter->rotation() * engine::Vector3::up();
    const float ahead = mirrored_ ? -up.x : up.x;
    const float tumble = std::atan2(ahead, up.y) * engine::Mathf::Rad2Deg;
    const engine::Quaternion side = engine::Quaternion::Euler(0, mirrored_ ? 180.0f : 0.0f, 0);
    transform()->set_rotation(side * engine::Quaternion::Euler(0, 0, -tumble) * turn);
}
