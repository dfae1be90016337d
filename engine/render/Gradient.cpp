/*
 * Looks up colour and alpha separately in two key lists through one shared routine. SetKeys clamps
 * and sorts the times, and the lookup relies on that order to stop at the first key at or after t.
 * Evaluate joins the two results, so the alpha stored inside a colour key never reaches its
 * output.
 */
#include "engine/render/Gradient.h"

#include <algorithm>

namespace engine {

namespace {
template <class Key, class Value, class Get>
Value EvaluateKeys(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) return fallback;
    if (mode == GradientMode::Fixed) {
        for (const Key& k : keys)
            if (t <= k.time) return get(k);
        return get(keys.back());
    }
    if (t <= keys.front().time) return get(keys.front());
    if (t >= keys.back().time) return get(keys.back());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const Key& a = keys[i - 1];
            const Key& b = keys[i];
            float span = b.time - a.time;
            // Keys no more than 1e-6 apart act as a step to the later one. Otherwise, with keys at
            // 0.2 and 0.6, t = 0.3 gives f = 0.25.
            float f = span > 1e-6f ? (t - a.time) / span : 1.0f;
            return get(a) + (get(b) - get(a)) * f;
        }
    }
    return get(keys.back());
}
}  // namespace

Gradient::Gradient() { SetKeys({{Color::white(), 0}, {Color::white(), 1}}, {{1, 0}, {1, 1}}); }

Gradient::Gradient(Color start, Color end) {
    SetKeys({{start, 0}, {end, 1}}, {{start.a, 0}, {end.a, 1}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    for (auto& k : colorKeys) k.time = Mathf::Clamp01(k.time);
    for (auto& k : alphaKeys) k.time = Mathf::Clamp01(k.time);
    // Stable, so keys with equal times keep the order given and form a hard step: with two keys at
    // 0.5, t = 0.5 reads the first and anything above blends from the second.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), [](auto& a, auto& b) { return a.time < b.time; });
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float t) const {
    t = Mathf::Clamp01(t);
    Color c = EvaluateKeys(colorKeys_, t, mode, Color::white(), [](const GradientColorKey& k) { return k.color; });
    float a = EvaluateKeys(alphaKeys_, t, mode, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {c.r, c.g, c.b, a};
}

std::vector<float> Gradient::KeyTimes() const {
    std::vector<float> out;
    for (auto& k : colorKeys_) out.push_back(k.time);
    for (auto& k : alphaKeys_) out.push_back(k.time);
    std::sort(out.begin(), out.end());
    // Needs the sort above, as unique drops only neighbours; just exactly equal times merge.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

bool Gradient::operator==(const Gradient& o) const {
    if (mode != o.mode || colorKeys_.size() != o.colorKeys_.size() || alphaKeys_.size() != o.alphaKeys_.size())
        return false;
    for (size_t i = 0; i < colorKeys_.size(); ++i)
        if (!(colorKeys_[i].color == o.colorKeys_[i].color) || colorKeys_[i].time != o.colorKeys_[i].time) return false;
    for (size_t i = 0; i < alphaKeys_.size(); ++i)
        if (alphaKeys_[i].alpha != o.alphaKeys_[i].alpha || alphaKeys_[i].time != o.alphaKeys_[i].time) return false;
    return true;
}

}  // namespace engine
