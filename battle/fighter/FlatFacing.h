#pragma once
// Keeps a fighter's flat body art facing the battle camera. The fighter turns in 3D (yaw 90
// facing +x, -90 facing -x, 180 facing the camera when it dances); its art is drawn in a plane,
// so the art's object takes the side the fighter faces (drawn as is, or mirrored) and shows a
// tumble about the fighter's local x (a fall) as a turn in its own plane.
#include "engine/Component.h"
#include "engine/Math.h"

class FlatFacing : public engine::Component {
    ENGINE_COMPONENT(FlatFacing)
public:
    // A further turn of the art in its own frame (a vehicle drawn nose up or facing the other way).
    engine::Quaternion turn = engine::Quaternion::identity();

    void LateUpdate() override;
    void Start() override { LateUpdate(); }

private:
    bool mirrored_ = false;
};
