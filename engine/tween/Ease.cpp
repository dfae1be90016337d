/*
 * Maps the fraction of time passed in a tween to the fraction of the way covered, with one static
 * function per curve. The table kEases ties each listed EaseType to a name and a function, and
 * Get, FromName and Name search it from the top. The curves keep no state. Several leave the range
 * 0 to 1 on purpose, and few clamp their input, so callers should pass times from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <cctype>
#include <cmath>

#include "engine/Math.h"

namespace engine {

namespace {

constexpr float kTwoPi = 2.0f * Mathf::PI;

// A plain function pointer holds no extra arguments, so a curve that takes a strength needs a
// one-argument wrapper to be listed.
struct NamedEase {
    EaseType type;
    const char* name;
    float (*fn)(float);
};

// Wrappers that fix the overshoot strength of the back curves, as default arguments are lost when
// a function's address is taken.
float InBackDefault(float t) { return Ease::InBack(t); }
float OutBackDefault(float t) { return Ease::OutBack(t); }
float InBackPowerful(float t) { return Ease::InBack(t, Ease::kBackPowerful); }
float OutBackPowerful(float t) { return Ease::OutBack(t, Ease::kBackPowerful); }
float InBackFeeble(float t) { return Ease::InBack(t, Ease::kBackFeeble); }
float OutBackFeeble(float t) { return Ease::OutBack(t, Ease::kBackFeeble); }

// A new EaseType needs a row here. Without one, Get falls back to Linear, Name says "linear" and
// FromName cannot find it.
const NamedEase kEases[] = {
    {EaseType::EaseInQuad, "easeInQuad", &Ease::InQuad},
    {EaseType::EaseOutQuad, "easeOutQuad", &Ease::OutQuad},
    {EaseType::EaseInOutQuad, "easeInOutQuad", &Ease::InOutQuad},
    {EaseType::EaseInCubic, "easeInCubic", &Ease::InCubic},
    {EaseType::EaseOutCubic, "easeOutCubic", &Ease::OutCubic},
    {EaseType::EaseInOutCubic, "easeInOutCubic", &Ease::InOutCubic},
    {EaseType::EaseInQuart, "easeInQuart", &Ease::InQuart},
    {EaseType::EaseOutQuart, "easeOutQuart", &Ease::OutQuart},
    {EaseType::EaseInOutQuart, "easeInOutQuart", &Ease::InOutQuart},
    {EaseType::EaseInQuint, "easeInQuint", &Ease::InQuint},
    {EaseType::EaseOutQuint, "easeOutQuint", &Ease::OutQuint},
    {EaseType::EaseInOutQuint, "easeInOutQuint", &Ease::InOutQuint},
    {EaseType::EaseInSine, "easeInSine", &Ease::InSine},
    {EaseType::EaseOutSine, "easeOutSine", &Ease::OutSine},
    {EaseType::EaseInOutSine, "easeInOutSine", &Ease::InOutSine},
    {EaseType::EaseInExpo, "easeInExpo", &Ease::InExpo},
    {EaseType::EaseOutExpo, "easeOutExpo", &Ease::OutExpo},
    {EaseType::EaseInOutExpo, "easeInOutExpo", &Ease::InOutExpo},
    {EaseType::EaseInCirc, "easeInCirc", &Ease::InCirc},
    {EaseType::EaseOutCirc, "easeOutCirc", &Ease::OutCirc},
    {EaseType::EaseInOutCirc, "easeInOutCirc", &Ease::InOutCirc},
    {EaseType::Linear, "linear", &Ease::Linear},
    {EaseType::Spring, "spring", &Ease::Spring},
    {EaseType::EaseInBounce, "easeInBounce", &Ease::InBounce},
    {EaseType::EaseOutBounce, "easeOutBounce", &Ease::OutBounce},
    {EaseType::EaseInOutBounce, "easeInOutBounce", &Ease::InOutBounce},
    {EaseType::EaseInBack, "easeInBack", &InBackDefault},
    {EaseType::EaseOutBack, "easeOutBack", &OutBackDefault},
    {EaseType::EaseInOutBack, "easeInOutBack", &Ease::InOutBack},
    {EaseType::EaseInElastic, "easeInElastic", &Ease::InElastic},
    {EaseType::EaseOutElastic, "easeOutElastic", &Ease::OutElastic},
    {EaseType::EaseInOutElastic, "easeInOutElastic", &Ease::InOutElastic},
    {EaseType::Punch, "punch", &Ease::Punch},
    {EaseType::EaseOutBackPowerful, "easeOutBackPowerful", &OutBackPowerful},
    {EaseType::EaseInBackPowerful, "easeInBackPowerful", &InBackPowerful},
    {EaseType::EaseOutBackFeeble, "easeOutBackFeeble", &OutBackFeeble},
    {EaseType::EaseInBackFeeble, "easeInBackFeeble", &InBackFeeble},
    {EaseType::Shake, "shake", &Ease::Shake},
};

// The casts matter: std::tolower is undefined for negative values, which a plain char can hold for
// bytes above 127.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

}  // namespace

float Ease::Linear(float t) { return Mathf::Clamp01(t); }

float Ease::InQuad(float t) { return t * t; }
// The in-curve turned about the centre: half the time covers 0.75 of the way, where InQuad covers
// 0.25.
float Ease::OutQuad(float t) { return -t * (t - 2.0f); }
// The in-out curves double t and play the in-curve at half height, then the out-curve above it.
// Here 0.25 gives 0.125 and 0.75 gives 0.875, and the halves meet at 0.5.
float Ease::InOutQuad(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float Ease::InCubic(float t) { return t * t * t; }
float Ease::OutCubic(float t) {
    // Shifts time to run from -1 to 0, so the cube climbs from -1 to 0 and adding 1 lifts it into
    // range: 0.5 gives 0.875.
    t -= 1.0f;
    return t * t * t + 1.0f;
}
float Ease::InOutCubic(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    // The doubled time runs from 1 to 2 here; taking off 2 gives the -1 to 0 that the out-curve
    // needs.
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

float Ease::InQuart(float t) { return t * t * t * t; }
float Ease::OutQuart(float t) {
    t -= 1.0f;
    // An even power loses the sign of the shifted time, hence the negation, which the cubic and
    // quintic do not need: 0.5 gives 0.9375.
    return -(t * t * t * t - 1.0f);
}
float Ease::InOutQuart(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}

float Ease::InQuint(float t) { return t * t * t * t * t; }
float Ease::OutQuint(float t) {
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}
float Ease::InOutQuint(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}

// A quarter of a cosine wave; InOutSine uses half a wave and so is flat at both ends.
float Ease::InSine(float t) { return 1.0f - std::cos(t * Mathf::PI * 0.5f); }
float Ease::OutSine(float t) { return std::sin(t * Mathf::PI * 0.5f); }
float Ease::InOutSine(float t) { return -0.5f * (std::cos(Mathf::PI * t) - 1.0f); }

// No special case at the ends: in-expo starts at 2^-10 and out-expo stops short by as much.
float Ease::InExpo(float t) { return std::pow(2.0f, 10.0f * (t - 1.0f)); }
float Ease::OutExpo(float t) { return 1.0f - std::pow(2.0f, -10.0f * t); }
// Also misses its ends slightly: it starts at about 0.0005 and stops at about 0.9995.
float Ease::InOutExpo(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    t -= 1.0f;
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * t));
}

// The square roots are kept off negative numbers so an overshooting time gives no NaN.
float Ease::InCirc(float t) { return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t)); }
float Ease::OutCirc(float t) {
    t -= 1.0f;
    return std::sqrt(std::max(0.0f, 1.0f - t * t));
}
float Ease::InOutCirc(float t) {
    t *= 2.0f;
    if (t < 1.0f) return -0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) - 1.0f);
    t -= 2.0f;
    return 0.5f * (std::sqrt(std::max(0.0f, 1.0f - t * t)) + 1.0f);
}

float Ease::Spring(float t) {
    // The clamp is needed because a negative base raised to the power 2.2 gives NaN. The curve
    // starts at 0 and ends at 1 but overshoots on the way: at 0.5 it is already about 1.05.
    t = Mathf::Clamp01(t);
    return (t + std::sin(t * Mathf::PI * (0.2f + 2.5f * t * t * t)) * std::pow(1.0f - t, 2.2f)) *
           (1.0f + 1.2f * (1.0f - t));
}

// Four parabolas, each shifted to its own lowest point. The factor k is 2.75 squared, so the first
// reaches 1 at t = 1/2.75. The added constants make the later ones touch 1 at their edges: the
// second spans 0.5/2.75 either side of its centre, which gives 0.25 + 0.75.
float Ease::OutBounce(float t) {
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
// OutBounce played backwards and upside down, so the small bounces come first.
float Ease::InBounce(float t) { return 1.0f - OutBounce(1.0f - t); }
float Ease::InOutBounce(float t) {
    if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
    return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// For a positive s the result is negative while t is below s / (s + 1), which is the pull back
// before the start. With s = 1, t = 0.25 gives -0.03125.
float Ease::InBack(float t, float s) { return t * t * ((s + 1.0f) * t - s); }
// Mirror of InBack: it passes 1 and comes back to it.
float Ease::OutBack(float t, float s) {
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float Ease::InOutBack(float t) {
    constexpr float s = kBackInOut;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

// Amplitude 1, period 0.3, phase period / 4; the ends are exact.
float Ease::InElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = kElasticPeriod, s = p / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
}
float Ease::OutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = kElasticPeriod, s = p / 4.0f;
    // The quarter-period shift makes the sine -1 at time 0, so the curve rises from 0. It first
    // swings past the goal to about 1.35 at t = 0.15.
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}
float Ease::InOutElastic(float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float p = kElasticPeriod, s = p / 4.0f;
    // Time now runs from -1 to 1, with the growing wave before 0 and the fading one after it. Both
    // give 0.5 at the middle.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * (std::pow(2.0f, 10.0f * t) * std::sin((t - s) * kTwoPi / p));
    return 0.5f * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * kTwoPi / p) + 1.0f;
}

// Starts and ends at 0 instead of reaching 1. It is about 0.59 at t = 0.075 and about -0.21 at
// 0.225. The check at the end is needed because the wave is not at a zero when t is 1.
float Ease::Punch(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin(kTwoPi * t / 0.3f);
}

// Two full swings that shrink in a straight line to nothing: t = 0.125 gives 0.875.
float Ease::Shake(float t) {
    if (t <= 0.0f || t >= 1.0f) return 0.0f;
    return std::sin(2.0f * kTwoPi * t) * (1.0f - t);
}

// The result is never empty, so callers can invoke it without a test.
EaseFunction Ease::Get(EaseType type) {
    for (const auto& e : kEases)
        if (e.type == type) return e.fn;
    return &Ease::Linear;
}

// Ignores case. On failure out keeps its old value, so a caller can set a default beforehand.
bool Ease::FromName(std::string_view name, EaseType& out) {
    for (const auto& e : kEases)
        if (EqualsNoCase(name, e.name)) {
            out = e.type;
            return true;
        }
    return false;
}

// Returns a string literal that the caller must not free. A name from the table leads back to the
// same type through FromName.
const char* Ease::Name(EaseType type) {
    for (const auto& e : kEases)
        if (e.type == type) return e.name;
    return "linear";
}

}  // namespace engine
