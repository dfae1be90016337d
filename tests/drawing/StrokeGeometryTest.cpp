#include "drawing/StrokeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using engine::Vector2;

namespace {

void ExpectPoints(const std::vector<Vector2>& actual, const std::vector<Vector2>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-5f) << "point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-5f) << "point " << i;
    }
}

TEST(StrokeGeometryTest, StraightStrokeFinishesAsARectangleRunningBackThenForward) {
    // Collider points (0,0), (1,0) and the release point (1,0) again.
    std::vector<Vector2> points{{0, 0}, {1, 0}, {1, 0}};
    std::vector<Vector2> outline;
    float angle = 0;
    StrokeGeometry::BuildFinalOutline(points, 0.2f, 0.2f, outline, angle);
    ExpectPoints(outline, {{1, 0.1f}, {0, 0.1f}, {0, -0.1f}, {1, -0.1f}});
    EXPECT_NEAR(angle, 1.5f * engine::Mathf::PI, 1e-5f);
}

TEST(StrokeGeometryTest, FinalOutlineTapersAndKeepsTheLastAngleForTheLastPoint) {
    // The last outlined point (2,1) reuses the angle of the segment before it, (1,0)->(2,1);
    // the release point (5,5) is never outlined.
    std::vector<Vector2> points{{0, 0}, {1, 0}, {2, 1}, {5, 5}};
    std::vector<Vector2> outline;
    float angle = 0;
    StrokeGeometry::BuildFinalOutline(points, 0.2f, 0.6f, outline, angle);
    ASSERT_EQ(outline.size(), 6u);
    float a1 = std::atan2(0.0f - 1.0f, 1.0f - 2.0f) + engine::Mathf::PI * 0.5f;
    Vector2 o2 = Vector2{std::cos(a1), std::sin(a1)} * 0.3f;  // width 0.6 at the last point
    EXPECT_NEAR(outline[0].x, 2 - o2.x, 1e-5f);
    EXPECT_NEAR(outline[0].y, 1 - o2.y, 1e-5f);
    EXPECT_NEAR(outline[5].x, 2 + o2.x, 1e-5f);
    EXPECT_NEAR(outline[5].y, 1 + o2.y, 1e-5f);
    // The middle point gets the middle width.
    EXPECT_NEAR(Vector2::Distance(outline[1], outline[4]), 0.4f, 1e-5f);
    EXPECT_NEAR(angle, a1, 1e-6f);
}

TEST(StrokeGeometryTest, GrowingOutlineTurnsTheNewestPointStraightAlongY) {
    std::vector<Vector2> points{{0, 0}, {1, 0}};
    std::vector<Vector2> outline;
    float angle = 0;
    StrokeGeometry::BuildGrowingOutline(points, 0.2f, 0.2f, outline, angle);
    ExpectPoints(outline, {{1, -0.1f}, {0, 0.1f}, {0, -0.1f}, {1, 0.1f}});
    EXPECT_NEAR(angle, engine::Mathf::PI * 0.5f, 1e-6f);
}

TEST(StrokeGeometryTest, StrokesTooShortForAShapeBuildNoOutline) {
    std::vector<Vector2> outline{{9, 9}};
    float angle = 0.25f;
    // A tap: one collider point and the release point.
    StrokeGeometry::BuildFinalOutline({{3, 4}, {3, 4}}, 0.2f, 0.2f, outline, angle);
    EXPECT_TRUE(outline.empty());
    StrokeGeometry::BuildFinalOutline({}, 0.2f, 0.2f, outline, angle);
    EXPECT_TRUE(outline.empty());
    StrokeGeometry::BuildGrowingOutline({{3, 4}}, 0.2f, 0.2f, outline, angle);
    EXPECT_TRUE(outline.empty());
    EXPECT_EQ(angle, 0.25f);
}

TEST(StrokeGeometryTest, OutlinesAreFiniteWhateverThePoints) {
    // Repeated points and a long wiggly stroke must never produce NaN for physics.
    std::vector<Vector2> points;
    for (int i = 0; i < 500; ++i) points.push_back({std::sin(i * 0.3f) * 40.0f, static_cast<float>(i / 3)});
    points.push_back(points.back());
    std::vector<Vector2> outline;
    float angle = 0;
    StrokeGeometry::BuildFinalOutline(points, 24.0f, 12.0f, outline, angle);
    ASSERT_EQ(outline.size(), 2 * (points.size() - 1));
    for (Vector2 p : outline) ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST(StrokeGeometryTest, CenterOfMassSamplesEverySegmentButTheLast) {
    struct Case {
        std::vector<Vector2> points;
        int precision;
        Vector2 sum;
        int count;
    };
    const Case cases[] = {
        // The straight stroke: 11 samples of (0.5, 0); the segment to the release point is left out.
        {{{0, 0}, {1, 0}, {1, 0}}, 10, {5.5f, 0}, 11},
        // Precision 0 still takes one sample per segment.
        {{{0, 0}, {2, 0}, {2, 2}, {9, 9}}, 0, {1 + 2, 0 + 1}, 2},
        // A negative precision samples nothing.
        {{{0, 0}, {2, 0}, {2, 2}}, -1, {0, 0}, 0},
        // A tap has no segment to sample.
        {{{3, 4}, {3, 4}}, 10, {0, 0}, 0},
    };
    for (const auto& c : cases) {
        Vector2 sum;
        int count = 0;
        StrokeGeometry::AddCenterOfMassSamples(c.points, static_cast<int>(c.points.size()) - 2, c.precision, sum,
                                               count);
        EXPECT_EQ(count, c.count);
        EXPECT_NEAR(sum.x, c.sum.x, 1e-4f);
        EXPECT_NEAR(sum.y, c.sum.y, 1e-4f);
    }
    Vector2 sum;
    int count = 0;
    StrokeGeometry::AddCenterOfMassSamples({{0, 0}, {1, 0}, {1, 0}}, 1, 10, sum, count);
    EXPECT_NEAR((sum / static_cast<float>(count)).x, 0.5f, 1e-6f);
}

}  // namespace
