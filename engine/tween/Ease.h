#pragma once
// Easing curves shared by both tween kits. An easing maps the time fraction t (0..1) to the
// value fraction; it may leave 0..1 on the way (back, elastic, spring overshoot) and a few
// (punch, shake) come back to 0 at the end.
#include <functional>
#include <string_view>

namespace engine {

using EaseFunction = std::function<float(float)>;

// In the order the game's own easing table uses, so the two can be mapped one to one.
enum class EaseType {
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInExpo,
    EaseOutExpo,
    EaseInOutExpo,
    EaseInCirc,
    EaseOutCirc,
    EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce,
    EaseOutBounce,
    EaseInOutBounce,
    EaseInBack,
    EaseOutBack,
    EaseInOutBack,
    EaseInElastic,
    EaseOutElastic,
    EaseInOutElastic,
    Punch,
    EaseOutBackPowerful,
    EaseInBackPowerful,
    EaseOutBackFeeble,
    EaseInBackFeeble,
    Shake,
};

struct Ease {
    static constexpr float kBack = 1.70158f;
    static constexpr float kBackPowerful = 5.00158f;
    static constexpr float kBackFeeble = 1.00158f;
    static constexpr float kBackInOut = 1.70158f * 1.525f;
    static constexpr float kElasticPeriod = 0.3f;

    static float Linear(float t);
    static float InQuad(float t);
    static float OutQuad(float t);
    static float InOutQuad(float t);
    static float InCubic(float t);
    static float OutCubic(float t);
    static float InOutCubic(float t);
    static float InQuart(float t);
    static float OutQuart(float t);
    static float InOutQuart(float t);
    static float InQuint(float t);
    static float OutQuint(float t);
    static float InOutQuint(float t);
    static float InSine(float t);
    static float OutSine(float t);
    static float InOutSine(float t);
    static float InExpo(float t);
    static float OutExpo(float t);
    static float InOutExpo(float t);
    static float InCirc(float t);
    static float OutCirc(float t);
    static float InOutCirc(float t);
    static float Spring(float t);
    static float InBounce(float t);
    static float OutBounce(float t);
    static float InOutBounce(float t);
    static float InBack(float t, float s = kBack);
    static float OutBack(float t, float s = kBack);
    static float InOutBack(float t);
    static float InElastic(float t);
    static float OutElastic(float t);
    static float InOutElastic(float t);
    // 0 at both ends: a blow that dies away (amplitude 1).
    static float Punch(float t);
    // 0 at both ends: two swings to either side that die away.
    static float Shake(float t);

    static EaseFunction Get(EaseType type);
    // Case-insensitive name as the type is spelt ("easeOutQuad", "linear", "punch", ...).
    static bool FromName(std::string_view name, EaseType& out);
    static const char* Name(EaseType type);
};

}  // namespace engine
