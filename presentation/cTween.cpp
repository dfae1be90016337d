/*
 * Computes points on easing curves between start and end, and looks the curves up by ease type. A
 * typical curve scales a fraction by the distance end - start and adds start, so 100 to 200 at a
 * fraction of 0.25 gives 125. The curves keep no state. GetEasingFunction returns pointers of one
 * common signature, which is why punch goes in through an adapter. MoveFrom hands its table to the
 * static Launch, which registers a component and passes the table on to the member Launch.
 */
#include "presentation/cTween.h"

#include <cmath>

#include "engine/Log.h"

namespace {
constexpr float kPi = engine::Mathf::PI;
// The larger this factor, the further a back curve overshoots: about 10% of the distance here, 51%
// with kBackPowerful and 4% with kBackFeeble.
constexpr float kBack = 1.70158f;
constexpr float kBackPowerful = 5.00158f;
constexpr float kBackFeeble = 1.00158f;
// Each half of the in-out curve covers half the distance, so the factor grows to about 2.595 to
// keep the overshoot near 10% of the whole.
constexpr float kBackInOut = 1.70158f * 1.525f;
constexpr float kElasticPeriod = 0.3f;
// A quarter period puts the sine at -1 where the shifted t is 0, so the elastic term there equals
// the full distance and the curve meets its endpoint.
constexpr float kElasticPhase = kElasticPeriod / 4.0f;

// The bracket is negative until t = s / (s + 1), so the value first backs away from end. With s =
// 1.70158, t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088 of the distance.
float BackIn(float start, float end, float t, float s) {
    float d = end - start;
    return d * t * t * ((s + 1) * t - s) + start;
}
// Mirrors BackIn by running t from -1 to 0: the value passes end and settles back on it, at about
// 1.088 of the distance for t = 0.5 and s = 1.70158.
float BackOut(float start, float end, float t, float s) {
    float d = end - start;
    t -= 1;
    return d * (t * t * ((s + 1) * t + s) + 1) + start;
}
// Shake about start that returns to it: what a punch means as a from-to curve.
float PunchCurve(float start, float end, float value) { return start + cTween::punch(end - start, value); }
}  // namespace

float cTween::linear(float start, float end, float value) { return start + (end - start) * engine::Mathf::Clamp01(value); }

// Interpolates degrees the short way round. From 350 to 10, d is -340, so the value climbs by 20
// to 370; from 10 to 350 it falls by 20 to -10. The result is not wrapped into 0 to 360.
float cTween::clerp(float start, float end, float value) {
    const float max = 360.0f, half = 180.0f;
    float d = end - start;
    if (d < -half) return start + (max - start + end) * value;
    if (d > half) return start - (max - end + start) * value;
    return start + d * value;
}

float cTween::spring(float start, float end, float value) {
    // The clamp also protects the power below: above 1 its base would be negative, and a
    // fractional exponent then gives NaN.
    value = engine::Mathf::Clamp01(value);
    // A sine wobble that quickens with value and fades as value nears 1 is added to the value
    // itself; at 1 the wobble and the extra gain are gone, leaving 1.
    value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1.0f - value, 2.2f) + value) *
            (1.0f + 1.2f * (1.0f - value));
    return start + (end - start) * value;
}

float cTween::easeInQuad(float start, float end, float t) { return (end - start) * t * t + start; }
float cTween::easeOutQuad(float start, float end, float t) { return -(end - start) * t * (t - 2) + start; }
float cTween::easeInOutQuad(float start, float end, float t) {
    float d = end - start;
    // Doubling t lets each half run over a unit range; the halves meet at t = 1, where both give
    // half the distance.
    t /= 0.5f;
    if (t < 1) return d * 0.5f * t * t + start;
    t -= 1;
    return -d * 0.5f * (t * (t - 2) - 1) + start;
}

float cTween::easeInCubic(float start, float end, float t) { return (end - start) * t * t * t + start; }
float cTween::easeOutCubic(float start, float end, float t) {
    t -= 1;
    return (end - start) * (t * t * t + 1) + start;
}
float cTween::easeInOutCubic(float start, float end, float t) {
    float d = end - start;
    t /= 0.5f;
    if (t < 1) return d * 0.5f * t * t * t + start;
    // The second half runs from -1 to 0, so the cube plus 2 climbs from 1 to 2 and, halved, from
    // 0.5 to 1.
    t -= 2;
    return d * 0.5f * (t * t * t + 2) + start;
}

float cTween::easeInQuart(float start, float end, float t) { return (end - start) * t * t * t * t + start; }
float cTween::easeOutQuart(float start, float end, float t) {
    t -= 1;
    // An even power loses the sign of the shifted t, so this curve subtracts 1 and negates, where
    // the cubic and quintic add 1.
    return -(end - start) * (t * t * t * t - 1) + start;
}
float cTween::easeInOutQuart(float start, float end, float t) {
    float d = end - start;
    t /= 0.5f;
    if (t < 1) return d * 0.5f * t * t * t * t + start;
    t -= 2;
    return -d * 0.5f * (t * t * t * t - 2) + start;
}

float cTween::easeInQuint(float start, float end, float t) { return (end - start) * t * t * t * t * t + start; }
float cTween::easeOutQuint(float start, float end, float t) {
    t -= 1;
    return (end - start) * (t * t * t * t * t + 1) + start;
}
float cTween::easeInOutQuint(float start, float end, float t) {
    float d = end - start;
    t /= 0.5f;
    if (t < 1) return d * 0.5f * t * t * t * t * t + start;
    t -= 2;
    return d * 0.5f * (t * t * t * t * t + 2) + start;
}

float cTween::easeInSine(float start, float end, float t) {
    float d = end - start;
    return -d * std::cos(t * (kPi * 0.5f)) + d + start;
}
float cTween::easeOutSine(float start, float end, float t) { return (end - start) * std::sin(t * (kPi * 0.5f)) + start; }
float cTween::easeInOutSine(float start, float end, float t) {
    return -(end - start) * 0.5f * (std::cos(kPi * t) - 1) + start;
}

// The power never reaches 0, so at t = 0 this returns start plus 1/1024 of the distance;
// easeOutExpo stops short of end by the same amount at t = 1.
float cTween::easeInExpo(float start, float end, float t) { return (end - start) * std::pow(2.0f, 10 * (t - 1)) + start; }
float cTween::easeOutExpo(float start, float end, float t) { return (end - start) * (1 - std::pow(2.0f, -10 * t)) + start; }
float cTween::easeInOutExpo(float start, float end, float t) {
    float d = end - start;
    t /= 0.5f;
    if (t < 1) return d * 0.5f * std::pow(2.0f, 10 * (t - 1)) + start;
    t -= 1;
    return d * 0.5f * (2 - std::pow(2.0f, -10 * t)) + start;
}

// Traces a quarter circle. A t above 1 makes the root's argument negative and the result NaN, so
// callers must keep t within 0 to 1.
float cTween::easeInCirc(float start, float end, float t) { return -(end - start) * (std::sqrt(1 - t * t) - 1) + start; }
float cTween::easeOutCirc(float start, float end, float t) {
    t -= 1;
    return (end - start) * std::sqrt(1 - t * t) + start;
}
float cTween::easeInOutCirc(float start, float end, float t) {
    float d = end - start;
    t /= 0.5f;
    if (t < 1) return -d * 0.5f * (std::sqrt(1 - t * t) - 1) + start;
    t -= 2;
    return d * 0.5f * (std::sqrt(1 - t * t) + 1) + start;
}

// Four parabolas joined where each reaches end. As 7.5625 is 2.75 squared, the first gets there at
// t = 1 / 2.75; the later ones dip to 0.75, 0.9375 and 0.984375 of the distance.
float cTween::easeOutBounce(float start, float end, float t) {
    float d = end - start;
    if (t < 1 / 2.75f) return d * (7.5625f * t * t) + start;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return d * (7.5625f * t * t + 0.75f) + start;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return d * (7.5625f * t * t + 0.9375f) + start;
    }
    t -= 2.625f / 2.75f;
    return d * (7.5625f * t * t + 0.984375f) + start;
}
float cTween::easeInBounce(float start, float end, float t) {
    float d = end - start;
    // Plays the out curve backwards and upside down; it is called from 0 to d so that start is
    // added just once.
    return d - easeOutBounce(0, d, 1 - t) + start;
}
float cTween::easeInOutBounce(float start, float end, float t) {
    float d = end - start;
    if (t < 0.5f) return easeInBounce(0, d, t * 2) * 0.5f + start;
    return easeOutBounce(0, d, t * 2 - 1) * 0.5f + d * 0.5f + start;
}

float cTween::easeInBack(float start, float end, float t) { return BackIn(start, end, t, kBack); }
float cTween::easeOutBack(float start, float end, float t) { return BackOut(start, end, t, kBack); }
float cTween::easeInBackPowerfull(float start, float end, float t) { return BackIn(start, end, t, kBackPowerful); }
float cTween::easeOutBackPowerfull(float start, float end, float t) { return BackOut(start, end, t, kBackPowerful); }
float cTween::easeInBackFeeble(float start, float end, float t) { return BackIn(start, end, t, kBackFeeble); }
float cTween::easeOutBackFeeble(float start, float end, float t) { return BackOut(start, end, t, kBackFeeble); }
float cTween::easeInOutBack(float start, float end, float t) {
    float d = end - start;
    const float s = kBackInOut;
    t /= 0.5f;
    if (t < 1) return d * 0.5f * (t * t * ((s + 1) * t - s)) + start;
    t -= 2;
    return d * 0.5f * (t * t * ((s + 1) * t + s) + 2) + start;
}

float cTween::easeInElastic(float start, float end, float t) {
    float d = end - start;
    // The ends are returned exactly: at t = 0 the formula would still be off by 1/2048 of the
    // distance.
    if (t == 0) return start;
    if (t == 1) return end;
    t -= 1;
    return -(d * std::pow(2.0f, 10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod)) + start;
}
float cTween::easeOutElastic(float start, float end, float t) {
    float d = end - start;
    if (t == 0) return start;
    if (t == 1) return end;
    return d * std::pow(2.0f, -10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod) + end;
}
float cTween::easeInOutElastic(float start, float end, float t) {
    float d = end - start;
    if (t == 0) return start;
    if (t == 1) return end;
    // Maps t to -1 to 1, growing the oscillation before 0 and fading it after; both branches give
    // the midpoint at 0.
    t = t * 2 - 1;
    if (t < 0) return -0.5f * (d * std::pow(2.0f, 10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod)) + start;
    return d * std::pow(2.0f, -10 * t) * std::sin((t - kElasticPhase) * (2 * kPi) / kElasticPeriod) * 0.5f + end;
}

// Returns an offset, not a position: a sine of period 0.3 that halves with every 0.1 of value. At
// 0.075 it is about 0.59 of amplitude. The test for 1 is needed because the sine is not 0 there.
float cTween::punch(float amplitude, float value) {
    if (value == 0 || value == 1) return 0;
    return amplitude * std::pow(2.0f, -10 * value) * std::sin(value * (2 * kPi) / kElasticPeriod);
}

cTween::EasingFunction cTween::GetEasingFunction(EASE_TYPE type) {
    // Indexed by the enum's number, so the entries must follow the order of EASE_TYPE; a missing
    // entry would leave a null pointer at the end.
    static constexpr EasingFunction table[EASE_TYPE_COUNT] = {
        easeInQuad,    easeOutQuad,    easeInOutQuad,  easeInCubic,  easeOutCubic,   easeInOutCubic,
        easeInQuart,   easeOutQuart,   easeInOutQuart, easeInQuint,  easeOutQuint,   easeInOutQuint,
        easeInSine,    easeOutSine,    easeInOutSine,  easeInExpo,   easeOutExpo,    easeInOutExpo,
        easeInCirc,    easeOutCirc,    easeInOutCirc,  linear,       spring,         easeInBounce,
        easeOutBounce, easeInOutBounce, easeInBack,    easeOutBack,  easeInOutBack,  easeInElastic,
        easeOutElastic, easeInOutElastic, PunchCurve,  easeOutBackPowerfull, easeInBackPowerfull,
        easeOutBackFeeble, easeInBackFeeble,
    };
    int i = static_cast<int>(type);
    // Numbers outside the enum fall back to linear, so the returned pointer can be called without
    // a check.
    if (i < 0 || i >= EASE_TYPE_COUNT) return linear;
    return table[i];
}

void cTween::MoveFrom(engine::GameObject* _target, const engine::HashTable& _param) { Launch(_target, CleanArgs(_param)); }

// Never written beyond cleaning its table: nothing moves.
void cTween::MoveTo(engine::GameObject* /*_target*/, const engine::HashTable& _param) { CleanArgs(_param); }

// The entry joins the list before the table is checked, so a refused table still leaves a
// component and a list entry behind.
void cTween::Launch(engine::GameObject* _target, const engine::HashTable& _param) {
    if (!_target) return;
    _target->AddComponent<cTween>();
    mTweensList.push_back({_target, _target->GetComponent<cTween>()});
    if (cTween* t = mTweensList.back().tween.get()) t->Launch(_param);
}

void cTween::Launch(const engine::HashTable& _param) {
    const float* type = _param.Get<float>(PARAM_LIST::TYPE);
    int t = type ? static_cast<int>(*type) : -1;
    // Numbers arrive as floats, so the type must survive a round trip through int: 1.5 becomes 1,
    // differs and is refused. A refused table leaves the previous parameters and clock as they
    // were.
    if (!type || *type != static_cast<float>(t) || t < static_cast<int>(TYPE::POS) || t > static_cast<int>(TYPE::VALUE)) {
        if (IsShowLog(SHOW_LOG_TYPE::WARNING)) engine::Log::Warning("無効なタイプ");
        return;
    }
    mAniParam = _param;
    mAniTime = 0;
    const float* delay = _param.Get<float>(PARAM_LIST::DELAY);
    mDelayTime = delay ? *delay : 0.0f;
}
