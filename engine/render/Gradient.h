#pragma once
// Colour over a 0..1 range from colour keys and alpha keys, blended or stepped.
#include <vector>

#include "engine/Math.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
public:
    Gradient();  // white, opaque
    Gradient(Color start, Color end);

    // Keys are kept sorted by time; an empty list reads as white / opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
    GradientMode mode = GradientMode::Blend;

    // Blend: linear between neighbouring keys, held beyond the ends. Fixed: the value of the
    // first key at or after t (the last key beyond it), so each key covers the span before it.
    Color Evaluate(float t) const;
    // Times where the colour or alpha changes slope or steps (for drawing code that must
    // place vertices there).
    std::vector<float> KeyTimes() const;

    bool operator==(const Gradient& o) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
