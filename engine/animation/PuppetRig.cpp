/*
 * Takes each incoming pose through blending, solving, the hand's pull and the anchors, in that
 * order, because each stage reads the result of the one before. The blended pose is kept as the
 * shown one, and the next fade starts from it.
 */
#include "engine/animation/PuppetRig.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/animation/HandIK.h"

namespace engine {

void PuppetRig::Awake() {
    if (!handIK) handIK = GetComponent<HandIK>();
    // Gives the rig frames and placed anchors before any animation arrives, without overwriting a
    // shown pose that already fits the skeleton.
    if (skeleton && shown_.angles.size() != skeleton->bones.size()) {
        Pose rest;
        rest.Reset(skeleton->size());
        SetPose(rest);
    }
}

void PuppetRig::CrossFade(float seconds) {
    if (seconds <= 0.0f) {
        fadeLeft_ = fadeLength_ = 0.0f;
        return;
    }
    // Copying the shown pose means a fade asked for during another fade starts from the
    // half-blended pose, without a jump.
    from_ = shown_;
    fadeLength_ = fadeLeft_ = seconds;
}

void PuppetRig::Advance(float dt) {
    if (fadeLeft_ > 0.0f) fadeLeft_ = std::max(0.0f, fadeLeft_ - dt);
}

void PuppetRig::SetPose(const Pose& pose) {
    if (!skeleton) return;
    if (fadeLeft_ > 0.0f && fadeLength_ > 0.0f && from_.angles.size() == pose.angles.size()) {
        float t = 1.0f - fadeLeft_ / fadeLength_;
        // Smoothstep eases both ends: with 0.06 of 0.08 seconds left, t is 0.25 and becomes about
        // 0.156.
        t = t * t * (3.0f - 2.0f * t);
        BlendPose(from_, pose, t, shown_);
    } else {
        shown_ = pose;
    }
    SolvePose(*skeleton, shown_, frames_);
    if (!leftHandFree_ && handIK && handIK->isActiveAndEnabled()) handIK->Apply(*skeleton, shown_, frames_);
    ++poseVersion_;
    MoveAnchors();
}

Vector2 PuppetRig::BonePoint(int bone, Vector2 local) const {
    if (bone < 0 || static_cast<size_t>(bone) >= frames_.size()) return {};
    return frames_[static_cast<size_t>(bone)].Apply(local);
}

void PuppetRig::MoveAnchors() {
    for (const Anchor& a : anchors) {
        Transform* t = a.transform.get();
        if (!t || a.bone < 0 || static_cast<size_t>(a.bone) >= frames_.size()) continue;
        const BoneFrame& f = frames_[static_cast<size_t>(a.bone)];
        const Vector2 p = f.Apply(a.offset);
        const Vector3 position{p.x, p.y, skeleton->bones[static_cast<size_t>(a.bone)].z};
        const Quaternion rotation = Quaternion::Euler(0.0f, 0.0f, f.angle + a.angle);
        // Writing a transform touches everything under it (a sword and its strokes): skip
        // writes that change nothing.
        if (!(t->localPosition() == position)) t->set_localPosition(position);
        if (!(t->localRotation() == rotation)) t->set_localRotation(rotation);
    }
}

}  // namespace engine
