/*
 * Keeps keys sorted by time, which Evaluate relies on to find the pair around t.
 */
#include "engine/render/AnimationCurve.h"

#include <algorithm>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

void AnimationCurve::AddKey(float time, float value) {
    keys_.push_back({time, value});
    // A stable sort leaves keys of equal time in the order added, so two of them form a step.
    std::stable_sort(keys_.begin(), keys_.end(), [](auto& a, auto& b) { return a.time < b.time; });
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    std::stable_sort(keys.begin(), keys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    if (t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    for (size_t i = 1; i < keys_.size(); ++i) {
        if (t <= keys_[i].time) {
            const Keyframe& a = keys_[i - 1];
            const Keyframe& b = keys_[i];
            float span = b.time - a.time;
            // Keys (0, 10) and (2, 20) at t = 0.5 give f = 0.25 and 12.5; a span near zero takes
            // the later key.
            float f = span > 1e-6f ? (t - a.time) / span : 1.0f;
            return a.value + (b.value - a.value) * f;
        }
    }
    // With ordinary key times only a NaN t gets here.
    return keys_.back().value;
}

}  // namespace engine
