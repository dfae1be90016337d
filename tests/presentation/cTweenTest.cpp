/*
 * Checks the easing functions as plain arithmetic, with no engine world. Each takes a start value,
 * an end value and a time fraction and returns the value at that time. One table drives the
 * end-point test through GetEasingFunction, a second gives known values between the ends, and the
 * remaining tests cover the exponential curves, the size of the overshoot, angles and punch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "presentation/cTween.h"

namespace {

using E = cTween::EASE_TYPE;

// The name is printed when a check fails, since the enum value alone would not say which curve it
// was.
struct Curve {
    const char* name;
    E type;
};

const std::vector<Curve>& CurvesThatLandExactly() {
    // The list is built once and returned by reference. The exponential curves are left out
    // because they miss their ends by more than the tolerance.
    static const std::vector<Curve> c = {
        {"easeInQuad", E::easeInQuad},           {"easeOutQuad", E::easeOutQuad},
        {"easeInOutQuad", E::easeInOutQuad},     {"easeInCubic", E::easeInCubic},
        {"easeOutCubic", E::easeOutCubic},       {"easeInOutCubic", E::easeInOutCubic},
        {"easeInQuart", E::easeInQuart},         {"easeOutQuart", E::easeOutQuart},
        {"easeInOutQuart", E::easeInOutQuart},   {"easeInQuint", E::easeInQuint},
        {"easeOutQuint", E::easeOutQuint},       {"easeInOutQuint", E::easeInOutQuint},
        {"easeInSine", E::easeInSine},           {"easeOutSine", E::easeOutSine},
        {"easeInOutSine", E::easeInOutSine},     {"easeInCirc", E::easeInCirc},
        {"easeOutCirc", E::easeOutCirc},         {"easeInOutCirc", E::easeInOutCirc},
        {"linear", E::linear},                   {"spring", E::spring},
        {"easeInBounce", E::easeInBounce},       {"easeOutBounce", E::easeOutBounce},
        {"easeInOutBounce", E::easeInOutBounce}, {"easeInBack", E::easeInBack},
        {"easeOutBack", E::easeOutBack},         {"easeInOutBack", E::easeInOutBack},
        {"easeInElastic", E::easeInElastic},     {"easeOutElastic", E::easeOutElastic},
        {"easeInOutElastic", E::easeInOutElastic}, {"easeOutBackPowerful", E::easeOutBackPowerful},
        {"easeInBackPowerful", E::easeInBackPowerful}, {"easeOutBackFeeble", E::easeOutBackFeeble},
        {"easeInBackFeeble", E::easeInBackFeeble},
    };
    return c;
}

TEST(cTweenCurves, EveryCurveStartsAtStartAndEndsAtEnd) {
    for (const auto& c : CurvesThatLandExactly()) {
        auto f = cTween::GetEasingFunction(c.type);
        // Start 3 and end 7 show that the second argument is an end value: were it a distance, the
        // curve would finish at 10.
        EXPECT_NEAR(f(3, 7, 0), 3, 1e-5) << c.name;
        EXPECT_NEAR(f(3, 7, 1), 7, 1e-5) << c.name;
    }
}

TEST(cTweenCurves, ExpoHasNoSpecialCaseAtItsEnds) {
    // The plain formula 2^(10 * (t - 1)) gives about 0.00098 at t = 0 instead of 0. The out curve
    // falls short of 1 by the same amount, and the in-out curve starts at half of it.
    EXPECT_FLOAT_EQ(cTween::easeInExpo(0, 1, 0), std::pow(2.0f, -10.0f));
    EXPECT_FLOAT_EQ(cTween::easeOutExpo(0, 1, 1), 1 - std::pow(2.0f, -10.0f));
    EXPECT_FLOAT_EQ(cTween::easeInOutExpo(0, 1, 0), 0.5f * std::pow(2.0f, -10.0f));
}

TEST(cTweenCurves, InteriorPoints) {
    struct Case {
        float (*f)(float, float, float);
        float t;
        float expected;
        const char* what;
    };
    // Start 0 and end 1 make the result the bare curve value. For easeOutBack at 0.5 that is 0.25
    // * (2.70158 * -0.5 + 1.70158) + 1 = 1.0876975, and easeInBack gives 1 minus this. The elastic
    // value is 1 + 2^-5 * sin(150 degrees) = 1.015625. easeOutQuad at 2 gives -2 * (2 - 2) = 0,
    // past its end and back at the start. The functions spell Powerfull with a second l that the
    // enum values lack.
    const Case cases[] = {
        {cTween::easeInOutQuad, 0.25f, 0.125f, "easeInOutQuad"},
        {cTween::easeOutBack, 0.5f, 1.0876975f, "easeOutBack overshoots"},
        {cTween::easeInBack, 0.5f, -0.0876975f, "easeInBack pulls back"},
        {cTween::easeOutBackPowerfull, 0.5f, 1.5001975f, "powerful back"},
        {cTween::easeOutBackFeeble, 0.5f, 1.0001975f, "feeble back"},
        {cTween::easeInOutBack, 0.5f, 0.5f, "easeInOutBack midpoint"},
        {cTween::easeOutBounce, 0.5f, 0.765625f, "second bounce"},
        {cTween::easeInBounce, 0.5f, 0.234375f, "in bounce mirrors out"},
        {cTween::easeOutElastic, 0.5f, 1.015625f, "elastic period 0.3"},
        {cTween::easeInOutElastic, 0.5f, 0.5f, "elastic in-out midpoint"},
        {cTween::easeInOutSine, 0.5f, 0.5f, "sine midpoint"},
        {cTween::linear, -1.0f, 0.0f, "linear clamps below"},
        {cTween::linear, 2.0f, 1.0f, "linear clamps above"},
        {cTween::spring, 1.5f, 1.0f, "spring clamps"},
        {cTween::easeOutQuad, 2.0f, 0.0f, "others do not clamp"},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.f(0, 1, c.t), c.expected, 1e-5) << c.what;
}

TEST(cTweenCurves, BackVariantsOrderTheirOvershoot) {
    float peakFeeble = 0, peak = 0, peakPowerful = 0;
    // The peaks lie at different times, so the whole curve is sampled in steps of 0.01. At the
    // midpoint the feeble variant is barely above 1, which would be a weak test of its overshoot.
    for (int i = 0; i <= 100; ++i) {
        float t = i / 100.0f;
        peakFeeble = std::max(peakFeeble, cTween::easeOutBackFeeble(0, 1, t));
        peak = std::max(peak, cTween::easeOutBack(0, 1, t));
        peakPowerful = std::max(peakPowerful, cTween::easeOutBackPowerfull(0, 1, t));
    }
    EXPECT_GT(peakFeeble, 1.0f);
    EXPECT_GT(peak, peakFeeble);
    EXPECT_GT(peakPowerful, peak);
}

TEST(cTweenCurves, ClerpTakesTheShortWayAndPunchRestsAtItsEnds) {
    // From 350 to 10 the short way is +20, and the result is not wrapped back into range: halfway
    // is 360, not 0. From 10 to 350 it is -20, so halfway is 0. A gap of 40 is less than half a
    // turn and is interpolated directly.
    EXPECT_FLOAT_EQ(cTween::clerp(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(cTween::clerp(10, 350, 0.5f), 0);
    EXPECT_FLOAT_EQ(cTween::clerp(10, 50, 0.5f), 30);
    EXPECT_FLOAT_EQ(cTween::punch(3, 0), 0);
    EXPECT_FLOAT_EQ(cTween::punch(3, 1), 0);
    // At 0.075 the sine is 1, so what remains is the decay 2^(-10 * 0.075), about 0.595.
    EXPECT_NEAR(cTween::punch(1, 0.075f), std::pow(2.0f, -0.75f), 1e-5);  // sin peaks a quarter period in
}

}  // namespace
