/*
 * Builds the bone list and computes poses on it. Parents come before their children in the list,
 * which lets SolvePose place all bones in a single forward pass.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace engine {

int Skeleton::Add(std::string boneName, std::string_view parentName, Vector2 joint, float restAngle, float z) {
    int parent = parentName.empty() ? -1 : Find(parentName);
    if (!parentName.empty() && parent < 0)
        Log::Error("Skeleton " + name + ": bone " + boneName + " names no earlier parent " + std::string(parentName));
    // A bone whose parent was not found is still added, with parent -1, so it acts as a root.
    bones.push_back({std::move(boneName), parent, joint, restAngle, z});
    return size() - 1;
}

int Skeleton::Find(std::string_view boneName) const {
    for (size_t i = 0; i < bones.size(); ++i)
        if (bones[i].name == boneName) return static_cast<int>(i);
    return -1;
}

void SolvePose(const Skeleton& skeleton, const Pose& pose, std::vector<BoneFrame>& out) {
    const size_t n = skeleton.bones.size();
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const Bone& b = skeleton.bones[i];
        const float local = b.restAngle + (i < pose.angles.size() ? pose.angles[i] : 0.0f);
        BoneFrame& f = out[i];
        // Only a parent with a lower index already has its frame in out; otherwise the bone is
        // placed as a root. With the parent at 90 degrees, a joint at (0, 1) lands at (-1, 0) from
        // the parent's origin.
        if (b.parent >= 0 && static_cast<size_t>(b.parent) < i) {
            const BoneFrame& p = out[static_cast<size_t>(b.parent)];
            f.origin = p.Apply(b.joint);
            f.angle = p.angle + local;
        } else {
            f.origin = b.joint + pose.root;
            f.angle = local;
        }
        const float r = f.angle * Mathf::Deg2Rad;
        f.c = std::cos(r);
        f.s = std::sin(r);
    }
}

void BlendPose(const Pose& a, const Pose& b, float t, Pose& out) {
    const size_t n = std::max(a.angles.size(), b.angles.size());
    out.angles.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const float x = i < a.angles.size() ? a.angles[i] : 0.0f, y = i < b.angles.size() ? b.angles[i] : 0.0f;
        // Angles blend as plain numbers without wrapping: halfway from 170 to -170 is 0, not 180.
        out.angles[i] = x + (y - x) * t;
    }
    out.root = Vector2::Lerp(a.root, b.root, t);
}

}  // namespace engine
