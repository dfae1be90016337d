#pragma once
// The posed skeleton of one puppet. Whoever animates it (the Animator) hands it a pose each
// fixed step; the rig eases from the previous pose over a short cross-fade when asked, lets the
// hand IK pull its arm, solves the bones, and moves its anchors (transforms that follow a bone,
// such as the hands that hold a weapon) so that what hangs under them is where the hand is
// before the physics step runs.
//
// Frame of the puppet: its bones lie in the x-y plane of the rig's object, the puppet faces +x
// (its nose and its swings point that way), y is up, and a bone's z says how near its limb is
// (negative nearer to a viewer looking along +z). Seen from the other side (the object turned
// 180 degrees about y) the same puppet faces the other way, with its near and far limbs
// swapped, as a solid figure would.
//
// Anchors: each anchor transform must be a child of the rig's object. Its local position is the
// bone's point (x, y) at the bone's z, its local rotation the bone's angle about z plus the
// anchor's own angle, so an anchor's +y runs along its bone's +y turned by that angle.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/animation/Skeleton.h"

namespace engine {

class HandIK;
class Transform;

class PuppetRig : public Component {
    ENGINE_COMPONENT(PuppetRig)
public:
    struct Anchor {
        Ref<Transform> transform;
        int bone = -1;
        Vector2 offset;      // in the bone's frame
        float angle = 0.0f;  // degrees, added to the bone's angle
    };

    std::shared_ptr<const Skeleton> skeleton;
    std::vector<Anchor> anchors;
    // Optional; found on the same object at creation when not set.
    Ref<HandIK> handIK;

    void Awake() override;

    // Sets the pose to show now (blended from the shown one while a cross-fade runs), solves it
    // and moves the anchors. The pose must hold one angle per bone.
    void SetPose(const Pose& pose);
    // The next poses ease in from the pose shown now over this many seconds.
    void CrossFade(float seconds);
    // Lets a cross-fade run on; called once per step before SetPose.
    void Advance(float dt);
    // Turns the second hand's pull on or off for the poses that follow.
    void set_leftHandFree(bool value) { leftHandFree_ = value; }

    const Pose& pose() const { return shown_; }
    const std::vector<BoneFrame>& frames() const { return frames_; }
    // A point given in a bone's frame, in the rig's plane; the origin for an unknown bone.
    Vector2 BonePoint(int bone, Vector2 local = {}) const;
    // Counts SetPose calls; the renderer's caches key on it.
    uint64_t poseVersion() const { return poseVersion_; }

private:
    void MoveAnchors();

    Pose shown_, from_, target_;
    std::vector<BoneFrame> frames_;
    float fadeLength_ = 0.0f, fadeLeft_ = 0.0f;
    bool leftHandFree_ = false;
    uint64_t poseVersion_ = 0;
};

}  // namespace engine
