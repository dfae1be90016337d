/*
 * Turns keyed tracks into a pose: Sample brings the time into the clip's range, evaluates each
 * track there and writes the result to a bone angle or root offset. Evaluation relies on keys
 * being sorted by time, which AddKey maintains.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Evaluate(const std::vector<ClipKey>& keys, float t, bool eased) {
    if (keys.empty()) return 0.0f;
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Few keys per track: a linear walk beats a search.
    size_t i = 1;
    while (i < keys.size() && keys[i].time < t) ++i;
    const ClipKey& a = keys[i - 1];
    const ClipKey& b = keys[i];
    const float span = b.time - a.time;
    float u = span > 0.0f ? (t - a.time) / span : 1.0f;
    // Smoothstep: the ends and the middle stay put while the speed is zero at both keys. A quarter
    // of the way gives 0.0625 * 2.5, about 0.156.
    if (eased) u = u * u * (3.0f - 2.0f * u);
    return a.value + (b.value - a.value) * u;
}

}  // namespace

void AnimationClip::Sample(float t, Pose& pose) const {
    if (loop && length > 0.0f) {
        t = std::fmod(t, length);
        // fmod keeps the sign of its input: with length 2, a time of -0.5 stays -0.5 and becomes
        // 1.5 here.
        if (t < 0.0f) t += length;
    } else {
        t = std::clamp(t, 0.0f, std::max(length, 0.0f));
    }
    for (const ClipTrack& track : tracks) {
        const float v = Evaluate(track.keys, t, track.eased);
        switch (track.channel) {
            case ClipChannel::BoneAngle:
                if (track.bone >= 0 && static_cast<size_t>(track.bone) < pose.angles.size())
                    pose.angles[static_cast<size_t>(track.bone)] = v;
                break;
            case ClipChannel::RootX: pose.root.x = v; break;
            case ClipChannel::RootY: pose.root.y = v; break;
        }
    }
}

void AnimationClip::AddKey(ClipChannel channel, int bone, float time, float value) {
    auto it = std::find_if(tracks.begin(), tracks.end(), [&](const ClipTrack& tr) {
        return tr.channel == channel && (channel != ClipChannel::BoneAngle || tr.bone == bone);
    });
    if (it == tracks.end()) {
        tracks.push_back({channel, channel == ClipChannel::BoneAngle ? bone : -1, {}, true});
        // Taken again because push_back may have moved the tracks.
        it = tracks.end() - 1;
    }
    auto& keys = it->keys;
    // A key at an existing time goes after it, so two keys at one time make a jump.
    auto at = std::upper_bound(keys.begin(), keys.end(), time, [](float x, const ClipKey& k) { return x < k.time; });
    keys.insert(at, {time, value});
}

}  // namespace engine
