/*
 * Bends a two-bone arm in closed form: the bone lengths and the shoulder-to-grip distance fix the
 * elbow by the law of cosines, and the three bones get world angles from it. Those are turned back
 * into pose offsets and SolvePose rebuilds the frames. The shoulder and grip are read from the
 * frames passed in, so these must already be solved for this pose.
 */
#include "engine/animation/HandIK.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Deg(Vector2 d) { return std::atan2(d.y, d.x) * Mathf::Rad2Deg; }

}  // namespace

void HandIK::Apply(const Skeleton& skeleton, Pose& pose, std::vector<BoneFrame>& frames) {
    if (!engaged) return;
    // Indices are kept per skeleton; the name check notices a different one at the same address.
    if (cachedFor_ != &skeleton || hand_ < 0 || hand_ >= skeleton.size() ||
        skeleton.bones[static_cast<size_t>(hand_)].name != handBone) {
        cachedFor_ = &skeleton;
        upper_ = skeleton.Find(upperBone);
        lower_ = skeleton.Find(lowerBone);
        hand_ = skeleton.Find(handBone);
        grip_ = skeleton.Find(gripBone);
    }
    if (upper_ < 0 || lower_ < 0 || hand_ < 0 || grip_ < 0) return;
    const Bone& upper = skeleton.bones[static_cast<size_t>(upper_)];
    const Bone& lower = skeleton.bones[static_cast<size_t>(lower_)];
    const Bone& hand = skeleton.bones[static_cast<size_t>(hand_)];
    // The maths holds only for a direct upper, lower, hand chain; otherwise pose and frames stay
    // untouched.
    if (lower.parent != upper_ || hand.parent != lower_) return;

    const Vector2 shoulder = frames[static_cast<size_t>(upper_)].origin;
    const Vector2 target = frames[static_cast<size_t>(grip_)].Apply(gripOffset);
    const float l1 = lower.joint.magnitude(), l2 = hand.joint.magnitude();
    if (l1 <= 0.0f || l2 <= 0.0f) return;
    const Vector2 toTarget = target - shoulder;
    // Keeps the triangle from collapsing: lengths 0.3 and 0.25 allow distances from 0.0501 to
    // 0.5499.
    const float d = std::clamp(toTarget.magnitude(), std::fabs(l1 - l2) + 1e-4f, l1 + l2 - 1e-4f);
    const float base = Deg(toTarget);
    const float cosA = std::clamp((l1 * l1 + d * d - l2 * l2) / (2.0f * l1 * d), -1.0f, 1.0f);
    const float elbowDir = base + bendSign * std::acos(cosA) * Mathf::Rad2Deg;
    const float r = elbowDir * Mathf::Deg2Rad;
    const Vector2 elbow = shoulder + Vector2{std::cos(r), std::sin(r)} * l1;

    // The child's joint tells which way a bone points in its own frame: with the joint at (0,
    // -0.3), a bone aimed at -90 degrees has angle 0.
    const float upperWorld = elbowDir - Deg(lower.joint);
    const float lowerWorld = Deg(target - elbow) - Deg(hand.joint);
    const float handWorld = frames[static_cast<size_t>(grip_)].angle;
    const float parentWorld = upper.parent >= 0 ? frames[static_cast<size_t>(upper.parent)].angle : 0.0f;
    pose.angles[static_cast<size_t>(upper_)] = upperWorld - parentWorld - upper.restAngle;
    pose.angles[static_cast<size_t>(lower_)] = lowerWorld - upperWorld - lower.restAngle;
    pose.angles[static_cast<size_t>(hand_)] = handWorld - lowerWorld - hand.restAngle;
    SolvePose(skeleton, pose, frames);
}

}  // namespace engine
