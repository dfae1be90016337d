// Math, text and transform helpers.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "framework/CalcManager.h"
#include "framework/StringExtension.h"
#include "framework/TransformExtension.h"

using namespace engine;

namespace {

// Compares each axis on its own, so a failure names the component that is off; the tolerance
// absorbs float rounding.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(CalcManagerTest, DistanceRangeAndTurns) {
    EXPECT_FLOAT_EQ(CalcManager::Length(Vector3(0, 0, 0), Vector3(3, 4, 0)), 5.0f);
    // The value lies exactly on a bound, so the last argument decides whether the bounds
    // themselves count; the float call checks the upper end.
    EXPECT_FALSE(CalcManager::CheckRange(5, 5, 10, false));
    EXPECT_TRUE(CalcManager::CheckRange(5, 5, 10, true));
    EXPECT_FALSE(CalcManager::CheckRange(10.0f, 5.0f, 10.0f, false));
    // The point is turned about the second argument. Its offset (1, 0) becomes (0, -1) after 90
    // degrees, and adding the centre (1, 1) gives (1, 0).
    ExpectNear(CalcManager::PosRotation2D({2, 1, 0}, {1, 1, 0}, 90.0f, CalcManager::AXIS::Z), {1, 0, 0});
    // About Y, the x and z parts turn and y stays: x takes the old z, 5, and z takes the negated
    // old x, -1.
    ExpectNear(CalcManager::PosRotation2D({1, 0, 5}, {0, 0, 0}, 90.0f, CalcManager::AXIS::Y), {5, 0, -1});
    EXPECT_NEAR(CalcManager::Rot({1, 0, 0}, CalcManager::AXIS::Z, true), 270.0f, 1e-3f);
    // A target 9 units deep is in sight only when depth is left out.
    EXPECT_TRUE(CalcManager::CheckInSight({0, 0, 0}, {1, 0, 9}, {1, 0, 0}, 10.0f, 2.0f, CalcManager::AXIS::Z));
    // Leaving out Z puts the target straight ahead at distance 1. With depth counted it is about
    // 9.06 away and some 84 degrees off the facing direction; leaving out Y keeps that depth, so
    // it fails as well.
    EXPECT_FALSE(CalcManager::CheckInSight({0, 0, 0}, {1, 0, 9}, {1, 0, 0}, 10.0f, 2.0f, CalcManager::AXIS::NONE));
    EXPECT_FALSE(CalcManager::CheckInSight({0, 0, 0}, {1, 0, 9}, {1, 0, 0}, 10.0f, 2.0f, CalcManager::AXIS::Y));
}

TEST(CalcManagerTest, WeightedDrawNeverLandsOnAZeroWeightOrOffTheTable) {
    Random::InitState(11);
    // A draw at the very bottom of the range must still skip the leading zero weight.
    for (int i = 0; i < 2000; ++i) EXPECT_EQ(CalcManager::GetRandomIndex(std::vector<int>{0, 1}), 1);
    // These weights are not exact in binary, so their running sum can miss 1 slightly; a draw near
    // the top must still not reach the last, zero-weight entry.
    const std::vector<float> weights = {0.1f, 0.2f, 0.7f, 0.0f};
    for (int i = 0; i < 5000; ++i) {
        int k = CalcManager::GetRandomIndex(weights);
        EXPECT_TRUE(k >= 0 && k <= 2) << k;
    }
    // An empty table has no index to give, so callers must be ready for -1.
    EXPECT_EQ(CalcManager::GetRandomIndex(std::vector<float>{}), -1);
}

TEST(CalcManagerTest, ProjectileRoundTrip) {
    const Vector3 start{1, 2, 0}, target{5, 0, 0};
    // The two functions are inverses: the velocity found for a flight time of 1.5 must lead back
    // to the target when used with the same time, gravity and flag.
    Vector3 v = CalcManager::GetVelocityPositionVec(start, target, 1.5f, CalcManager::GRAVITY_SCALE, true);
    ExpectNear(CalcManager::GetVelocityTimeToPosition(v, start, 1.5f, CalcManager::GRAVITY_SCALE, true), target);
    // The overload for a single height and the one for whole vectors must agree on the highest
    // point.
    float top = CalcManager::GetVelocityTopPos(v.y, start.y, CalcManager::GRAVITY_SCALE, true);
    EXPECT_NEAR(CalcManager::GetVelocityTopPos(v, start, CalcManager::GRAVITY_SCALE, true).y, top, 1e-4f);
    EXPECT_NEAR(CalcManager::GetVelocityTopTime(v.y, CalcManager::GRAVITY_SCALE, true) * -CalcManager::GRAVITY_SCALE, v.y, 1e-4f);
}

TEST(StringExtensionTest, WidthsCutsAndConversions) {
    // The width changes between these two neighbouring characters: U+0080 counts as one byte and
    // U+0081 as two.
    EXPECT_EQ(StringExtension::GetByteCount(u"\u0080"), 1);
    EXPECT_EQ(StringExtension::GetByteCount(u"\u0081"), 2);
    EXPECT_FALSE(StringExtension::IsChar2Byte(u'\uFF71'));
    EXPECT_TRUE(StringExtension::IsCharHalfKatakana(u'\uFF71'));
    // Half-width punctuation such as U+FF61 is one byte wide like half-width katakana, but it does
    // not count as katakana.
    EXPECT_FALSE(StringExtension::IsChar2Byte(u'\uFF61'));
    EXPECT_FALSE(StringExtension::IsCharHalfKatakana(u'\uFF61'));
    EXPECT_FALSE(StringExtension::IsChar2Byte(u'\uF8F2'));
    // Each character takes two bytes, so a limit of 5 has room for two of them, and a character
    // that would be split is left out.
    EXPECT_EQ(StringExtension::SubstringInByte(u"あいう", 5), u"あい");
    EXPECT_EQ(StringExtension::SubstringInByte(u"aあ", 2), u"a");
    // A limit beyond the end returns the whole text.
    EXPECT_EQ(StringExtension::SafeSubstringInByte(u"ab", 5), u"ab");
    EXPECT_EQ(StringExtension::ConvStrEm(u"A 1", false), u"\uFF21 \uFF11");
    // The flag decides whether the space is converted along with the letters and digits.
    EXPECT_EQ(StringExtension::ConvStrEm(u"A 1", true), u"\uFF21\u3000\uFF11");
    EXPECT_EQ(StringExtension::ConvStrHalf(u"\uFF21\u3000\uFF5A", false), u"A\u3000z");
    EXPECT_EQ(StringExtension::ConvStrHalf(StringExtension::ConvStrEm(u"Az09 ", true), true), u"Az09 ");
    EXPECT_EQ(StringExtension::EM_CONVERt_TABLE.size(), 63u);
}

class TransformExtensionTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
};

TEST_F(TransformExtensionTest, AxisSettersAndAddersKeepTheOtherAxes) {
    Transform* t = GameObject::Create("t")->transform();
    t->set_position({1, 2, 3});
    TransformExtension::SetPositionX(t, 5);
    EXPECT_EQ(t->position(), Vector3(5, 2, 3));
    t->set_localPosition({0, 0, 0});
    TransformExtension::AddLocalPositionZ(t, -1);
    EXPECT_EQ(t->localPosition(), Vector3(0, 0, -1));
    TransformExtension::SetLocalScaleY(t, 3);
    EXPECT_EQ(t->localScale(), Vector3(1, 3, 1));
    // The helpers share this static vector, and it still holds what the last call built, here the
    // new scale.
    EXPECT_EQ(TransformExtension::mCalcVector3, Vector3(1, 3, 1));
}

TEST_F(TransformExtensionTest, AddedAnglesTurnAboutTheObjectsOwnAxes) {
    Transform* a = GameObject::Create("a")->transform();
    Transform* b = GameObject::Create("b")->transform();
    // Both objects start with the same tilt; without it, turning about the object's Y axis and the
    // world's would give the same result and prove nothing.
    for (Transform* t : {a, b}) t->set_eulerAngles({30, 0, 20});
    TransformExtension::AddEulerAnglesY(a, 90);
    TransformExtension::AddLocalEulerAnglesY(b, 90);
    EXPECT_LT(Quaternion::Angle(a->rotation(), b->rotation()), 1e-3f);
    // Multiplying the new turn on the right applies it in the object's own frame; on the left it
    // would turn about the world axis.
    Quaternion own = Quaternion::Euler(30, 0, 20) * Quaternion::Euler(0, 90, 0);
    EXPECT_LT(Quaternion::Angle(a->rotation(), own), 1e-2f);
}

TEST_F(TransformExtensionTest, NegativeAnglesAreRaisedIntoOneTurn) {
    Transform* t = GameObject::Create("t")->transform();
    t->set_eulerAngles({0, 0, -90});
    // An angle of -90 comes back as -90 + 360 = 270.
    Vector3 e = TransformExtension::GetNegativeNumberRotation(t);
    EXPECT_NEAR(e.z, 270.0f, 1e-3f);
    EXPECT_GE(e.x, 0.0f);
    EXPECT_LT(e.x, 360.0f);
}

}  // namespace
