#pragma once
// A clip: over its length, the angle of each animated bone and the offset of the root, as keys
// eased in and out between neighbours (a held pose, then a quick move, reads as a strike).
// (A track may go straight instead.) Bones without a track stay at their rest angle. A looping clip wraps its time; a one-shot
// clip holds its last key.
#include <string>
#include <vector>

#include "engine/animation/Skeleton.h"

namespace engine {

struct ClipKey {
    float time = 0.0f;
    float value = 0.0f;
};

enum class ClipChannel { BoneAngle, RootX, RootY };

struct ClipTrack {
    ClipChannel channel = ClipChannel::BoneAngle;
    int bone = -1;               // for BoneAngle
    std::vector<ClipKey> keys;   // sorted by time
    bool eased = true;           // false: straight between keys (a spin at an even speed)
};

class AnimationClip {
public:
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    // The second hand is posed by the clip itself, not drawn to the weapon's grip.
    bool freeLeftHand = false;
    std::vector<ClipTrack> tracks;

    // The pose at time t (seconds; wrapped when looping, clamped otherwise) written into pose,
    // which must already hold one angle per bone of the clip's skeleton.
    void Sample(float t, Pose& pose) const;
    // Adds a key (keeping its track sorted).
    void AddKey(ClipChannel channel, int bone, float time, float value);
};

}  // namespace engine
