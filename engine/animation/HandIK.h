#pragma once
// Pulls a two-bone arm so that its hand holds a grip point on another bone (the second hand on
// a two-handed weapon's grip, below the first hand). Runs inside the rig after each pose is
// solved, while this component is enabled and `engaged`; switching the component off (or a
// clip that frees the second hand) leaves the arm where the clip put it. When the grip is out
// of reach the arm stretches towards it as far as it goes.
#include <string>

#include "engine/Component.h"
#include "engine/animation/Skeleton.h"

namespace engine {

class HandIK : public Component {
    ENGINE_COMPONENT(HandIK)
public:
    // Bone names of the arm (upper, lower, hand) and of the bone that carries the grip.
    std::string upperBone = "UpperArmL", lowerBone = "LowerArmL", handBone = "HandL";
    std::string gripBone = "HandR";
    Vector2 gripOffset{0.0f, -0.16f};  // in the grip bone's frame
    // +1 bends the elbow one way, -1 the other.
    float bendSign = -1.0f;
    // The owner says whether there is anything to hold (the kit: a two-handed weapon armed).
    bool engaged = false;

    // Changes the arm's angles in pose so its hand reaches the grip and solves frames again.
    void Apply(const Skeleton& skeleton, Pose& pose, std::vector<BoneFrame>& frames);

private:
    const Skeleton* cachedFor_ = nullptr;
    int upper_ = -1, lower_ = -1, hand_ = -1, grip_ = -1;
};

}  // namespace engine
