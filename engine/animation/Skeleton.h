#pragma once
// A flat jointed skeleton: bones in one plane, each turning about its joint in its parent's
// frame. Poses are angles added to the rest angles, plus an offset of the root; solving a pose
// gives every bone's frame in the puppet's plane. Plain data, no scene objects: the rig
// component and the clip tools share it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

struct Bone {
    std::string name;
    int parent = -1;         // index of an earlier bone, or -1 for a root bone
    Vector2 joint;           // the joint in the parent's frame (the puppet's plane for a root)
    float restAngle = 0.0f;  // degrees, counter-clockwise, relative to the parent
    float z = 0.0f;          // depth of the bone's limb plane (nearer to a viewer in front: negative)
};

class Skeleton {
public:
    std::string name;
    std::vector<Bone> bones;

    // Appends a bone; its parent must already be there (or be empty for a root).
    int Add(std::string boneName, std::string_view parentName, Vector2 joint, float restAngle = 0.0f, float z = 0.0f);
    // Index of a bone, or -1.
    int Find(std::string_view boneName) const;
    int size() const { return static_cast<int>(bones.size()); }
};

// Angles in degrees added to each bone's rest angle, and the root's offset in the plane.
struct Pose {
    Vector2 root;
    std::vector<float> angles;

    void Reset(int boneCount) {
        root = {};
        angles.assign(static_cast<size_t>(boneCount), 0.0f);
    }
};

// Where a bone is in the puppet's plane after solving a pose.
struct BoneFrame {
    Vector2 origin;
    float angle = 0.0f;  // degrees
    float c = 1.0f, s = 0.0f;
    Vector2 Apply(Vector2 p) const { return {origin.x + c * p.x - s * p.y, origin.y + s * p.x + c * p.y}; }
    Vector2 Rotate(Vector2 d) const { return {c * d.x - s * d.y, s * d.x + c * d.y}; }
};

// Forward kinematics; out gets one frame per bone. Missing angles read as 0.
void SolvePose(const Skeleton& skeleton, const Pose& pose, std::vector<BoneFrame>& out);

// Blend of two poses (t = 0 gives a).
void BlendPose(const Pose& a, const Pose& b, float t, Pose& out);

}  // namespace engine
