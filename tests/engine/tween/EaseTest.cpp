/*
 * Evaluates the easing curves as plain functions from progress to value, without a world or a
 * tween. One loop walks the whole range of types for their ends and finite values, and another for
 * their names; the remaining tests hold single curves to figures worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/tween/Ease.h"

using namespace engine;

namespace {

// The loops below count from 0 to this value, so Shake has to stay the last type; one added behind
// it would go untested.
constexpr EaseType kLast = EaseType::Shake;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOneOrBackAtZero) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        auto type = static_cast<EaseType>(i);
        SCOPED_TRACE(Ease::Name(type));
        EaseFunction f = Ease::Get(type);
        // Punch and shake swing around the start and come back, so their value at the end is 0
        // instead of 1.
        bool returns = type == EaseType::Punch || type == EaseType::Shake;
        // Expo has no special case at its ends: it misses them by 2^-10.
        float slack = (type == EaseType::EaseInExpo || type == EaseType::EaseOutExpo || type == EaseType::EaseInOutExpo)
                          ? 0.001f
                          : 1e-5f;
        EXPECT_NEAR(f(0.0f), 0.0f, slack);
        EXPECT_NEAR(f(1.0f), returns ? 0.0f : 1.0f, slack);
        for (float t = 0.0f; t <= 1.0f; t += 0.01f) EXPECT_TRUE(std::isfinite(f(t)));
    }
    // 2^-10 is about 0.00098, which just fits the slack of 0.001 above.
    EXPECT_FLOAT_EQ(Ease::InExpo(0.0f), std::pow(2.0f, -10.0f));
    EXPECT_FLOAT_EQ(Ease::OutExpo(1.0f), 1.0f - std::pow(2.0f, -10.0f));
}

TEST(EaseTest, StrongerAndWeakerBackEasesOvershootMoreAndLess) {
    // Takes a plain function pointer, so the lambdas passed in capture nothing. They also wrap the
    // overshoot argument, which a pointer to a one-argument function cannot carry.
    auto peak = [](float (*f)(float)) {
        float m = 0;
        for (float t = 0; t <= 1.0f; t += 0.001f) m = std::max(m, f(t));
        return m;
    };
    float normal = peak([](float t) { return Ease::OutBack(t); });
    float strong = peak([](float t) { return Ease::OutBack(t, Ease::kBackPowerful); });
    float weak = peak([](float t) { return Ease::OutBack(t, Ease::kBackFeeble); });
    EXPECT_GT(strong, normal);
    EXPECT_GT(normal, weak);
    EXPECT_GT(weak, 1.0f);
    EXPECT_NEAR(normal, 1.1f, 0.01f);  // the familiar 10 % overshoot
    // In-back pulls below zero first; the named types reach the same curves.
    EXPECT_LT(Ease::Get(EaseType::EaseInBackPowerful)(0.3f), Ease::Get(EaseType::EaseInBack)(0.3f));
    EXPECT_FLOAT_EQ(Ease::Get(EaseType::EaseOutBackFeeble)(0.4f), Ease::OutBack(0.4f, 1.00158f));
}

TEST(EaseTest, SettledValuesOfTheCurves) {
    EXPECT_FLOAT_EQ(Ease::Linear(1.5f), 1.0f);  // linear clamps
    EXPECT_FLOAT_EQ(Ease::Linear(-0.5f), 0.0f);
    // The first bounce reaches the floor at 1 / 2.75: 7.5625 * t * t is then exactly 1.
    EXPECT_FLOAT_EQ(Ease::OutBounce(1.0f / 2.75f), 1.0f);
    EXPECT_FLOAT_EQ(Ease::InOutBounce(0.5f), 0.5f);
    // Progress is doubled to 0.5 for the first half, and the back strength is 1.70158 * 1.525 =
    // 2.5949094. The result is about -0.1, the pull below the start.
    EXPECT_FLOAT_EQ(Ease::InOutBack(0.25f), 0.5f * 0.25f * ((2.5949094f + 1) * 0.5f - 2.5949094f));
    // The factors at 0.5: 0.125 is 0.5 cubed, and 1.6 is 1 + 1.2 * (1 - 0.5).
    EXPECT_FLOAT_EQ(Ease::Spring(0.5f), (0.5f + std::sin(0.5f * 3.14159265f * (0.2f + 2.5f * 0.125f)) *
                                                    std::pow(0.5f, 2.2f)) * 1.6f);
    EXPECT_FLOAT_EQ(Ease::Spring(2.0f), 1.0f);
    // The decay 2^(-10 * 0.1) is one half and the sine of a third of a turn about 0.866, so the
    // value is near 0.433.
    EXPECT_FLOAT_EQ(Ease::Punch(0.1f), std::pow(2.0f, -1.0f) * std::sin(2 * 3.14159265f * 0.1f / 0.3f));
    // Elastic with period 0.3: the first swing past the end peaks within the first third.
    float m = 0;
    for (float t = 0; t < 0.3f; t += 0.001f) m = std::max(m, Ease::OutElastic(t));
    EXPECT_GT(m, 1.3f);
}

TEST(EaseTest, NamesRoundTripWithoutCase) {
    for (int i = 0; i <= static_cast<int>(kLast); ++i) {
        auto type = static_cast<EaseType>(i);
        std::string upper = Ease::Name(type);
        // The cast to unsigned char is needed because toupper is undefined for negative char
        // values.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EaseType back = EaseType::Linear;
        ASSERT_TRUE(Ease::FromName(upper, back)) << upper;
        EXPECT_EQ(back, type);
    }
    EaseType unused;
    EXPECT_FALSE(Ease::FromName("easeSideways", unused));
}

}  // namespace
