/*
 * Feeds small hand-made polygon sets to SilhouetteTracer::Trace and checks the one outline that
 * comes back. Successful traces go through ExpectValid first, then Inside probes chosen points, so
 * a case fixes which places are covered and not the exact vertices. Where input is dropped,
 * refused or traced coarser, a LogCapture also checks the message.
 */
#include "content/SilhouetteTracer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/Log.h"

using engine::Vector2;
using Poly = std::vector<Vector2>;

namespace {

Poly Square(float x0, float y0, float size) {
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// Even-odd test: counts the edges crossed by a ray going right from q. For Square(0, 0, 200) and
// (100, 100) only the edge at x = 200 lies to the right, so one crossing means inside. Comparing
// both ends with the same strict > counts a shared vertex once and skips level edges, which would
// divide by zero. Points on the border may go either way, so probes stay clear of it.
bool Inside(const Poly& p, Vector2 q) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
        if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    return in;
}

// A failed ASSERT here leaves only this helper, and the calling test goes on with its own checks.
void ExpectValid(const Poly& o) {
    ASSERT_GE(o.size(), 3u);
    EXPECT_TRUE(SilhouetteTracer::IsSimple(o));
    EXPECT_GT(SilhouetteTracer::SignedArea(o), 0.0f);
}

TEST(SilhouetteTracer, OverlappingPiecesBecomeOneOutline) {
    // A cross of two bars: the union, not either bar alone.
    Poly o = SilhouetteTracer::Trace(
        {{{-200, -40}, {200, -40}, {200, 40}, {-200, 40}}, {{-40, -300}, {40, -300}, {40, 300}, {-40, 300}}});
    ExpectValid(o);
    EXPECT_LE(o.size(), 40u);
    for (Vector2 q : {Vector2{190, 0}, Vector2{-190, 0}, Vector2{0, 290}, Vector2{0, -290}, Vector2{0, 0}})
        EXPECT_TRUE(Inside(o, q));
    // Within the cross's bounding box but outside both bars, so a plain box around the pieces
    // would fail.
    EXPECT_FALSE(Inside(o, {150, 150}));
    // The outline is grown by about one raster cell so that it covers the pieces.
    float area = SilhouetteTracer::SignedArea(o), exact = 400 * 80 + 600 * 80 - 80 * 80,
          perimeter = 2 * (400 + 600) + 4 * 80;
    // The shared middle counts once: 32000 + 48000 - 6400 = 73600.
    EXPECT_GT(area, exact);
    EXPECT_LT(area, exact + perimeter * 6.0f);
}

TEST(SilhouetteTracer, LargeHoleStaysOpenSmallHoleIsFilled) {
    // Builds a square ring from four walls that overlap at the corners. The hole's side is outer -
    // 2 * wall, so 400 and 60 leave 280, and 160 and 60 leave 40.
    auto frame = [](float outer, float wall) {
        float h = outer * 0.5f, i = h - wall;
        return std::vector<Poly>{{{-h, -h}, {h, -h}, {h, -i}, {-h, -i}},
                                 {{-h, i}, {h, i}, {h, h}, {-h, h}},
                                 {{-h, -h}, {-i, -h}, {-i, h}, {-h, h}},
                                 {{i, -h}, {h, -h}, {h, h}, {i, h}}};
    };
    Poly ring = SilhouetteTracer::Trace(frame(400, 60));  // a 280 x 280 hole
    ExpectValid(ring);
    EXPECT_FALSE(Inside(ring, {0, 0}));
    // The walls reach from 140 to 200 off the centre, so 170 is the middle of a wall.
    EXPECT_TRUE(Inside(ring, {0, 170}));
    EXPECT_TRUE(Inside(ring, {-170, 0}));

    Poly small = SilhouetteTracer::Trace(frame(160, 60));  // a 40 x 40 hole, below the minimum
    ExpectValid(small);
    EXPECT_TRUE(Inside(small, {0, 0}));
}

TEST(SilhouetteTracer, ConcaveShapeKeepsItsNotch) {
    Poly u{{-150, 0}, {150, 0}, {150, 400}, {70, 400}, {70, 100}, {-70, 100}, {-70, 400}, {-150, 400}};
    Poly o = SilhouetteTracer::Trace({u});
    ExpectValid(o);
    EXPECT_FALSE(Inside(o, {0, 300}));
    EXPECT_TRUE(Inside(o, {-110, 350}));
    EXPECT_TRUE(Inside(o, {110, 350}));
}

TEST(SilhouetteTracer, BadInputIsSkippedWithALogLine) {
    engine::LogCapture log;
    EXPECT_TRUE(SilhouetteTracer::Trace({}).empty());
    EXPECT_TRUE(log.Contains("no usable polygon"));

    log.Clear();
    // One polygon has a NAN corner and one has only two points; neither may spoil the usable
    // square beside them.
    Poly o = SilhouetteTracer::Trace({{{0, 0}, {NAN, 5}, {10, 10}}, {{0, 0}, {1, 1}}, Square(0, 0, 200)});
    ExpectValid(o);
    EXPECT_TRUE(log.Contains("skipped a polygon"));
    EXPECT_TRUE(Inside(o, {100, 100}));

    log.Clear();
    // Three points are enough for a polygon, but these lie on one line, so a different message is
    // expected than for empty input.
    EXPECT_TRUE(SilhouetteTracer::Trace({{{0, 0}, {100, 0}, {200, 0}}}).empty());  // no area
    EXPECT_TRUE(log.Contains("cover no area"));
}

TEST(SilhouetteTracer, DetachedPieceIsLeftOutWithAWarning) {
    engine::LogCapture log;
    // A gap of 300 separates the squares, too wide for one outline to take in both.
    Poly o = SilhouetteTracer::Trace({Square(0, 0, 300), Square(600, 0, 60)});
    ExpectValid(o);
    EXPECT_TRUE(Inside(o, {150, 150}));
    EXPECT_FALSE(Inside(o, {630, 30}));
    EXPECT_TRUE(log.Contains("detached"));
}

TEST(SilhouetteTracer, HugeShapeIsTracedCoarserInsteadOfExhaustingMemory) {
    engine::LogCapture log;
    Poly o = SilhouetteTracer::Trace({Square(-1e6f, -1e6f, 2e6f)});
    ExpectValid(o);
    EXPECT_TRUE(Inside(o, {0, 0}));
    EXPECT_TRUE(log.Contains("traced coarser"));
}

}  // namespace
