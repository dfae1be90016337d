#pragma once
// A float over time from keys, linear between them and held beyond the ends: widths along
// lines and trails, particle sizes over their life.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Constant(float value) { return AnimationCurve({{0, value}, {1, value}}); }
    static AnimationCurve Linear(float start, float end) { return AnimationCurve({{0, start}, {1, end}}); }

    void AddKey(float time, float value);
    void SetKeys(std::vector<Keyframe> keys);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // 0 with no keys.
    float Evaluate(float t) const;

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
