// Decomposition of outlines into convex pieces Box2D can take.
#include "engine/physics/PolygonDecomposition.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace engine;

namespace {

using Poly = std::vector<Vector2>;

// Signed areas are added, so a clockwise piece lowers the sum and overlapping pieces raise it.
// Comparing the sum with the outline's area shows overlaps that ExpectCovers, which asks only
// whether some piece holds a point, lets through.
double PiecesArea(const PolygonDecomposition::Result& r) {
    double sum = 0;
    for (const auto& p : r.pieces) sum += PolygonDecomposition::SignedArea(p);
    return sum;
}

// The point must lie left of or on each edge, which is an inside test only for a convex,
// counter-clockwise piece. For the edge (0, 0) to (10, 0) and the point (5, -1) the cross product
// is 10 * -1 - 0 = -10, so the point is outside. The small negative limit lets a point on an edge
// shared by two pieces count as inside both.
bool InsidePiece(const Poly& piece, Vector2 p) {
    for (size_t i = 0; i < piece.size(); ++i) {
        Vector2 a = piece[i], b = piece[(i + 1) % piece.size()];
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < -1e-3) return false;
    }
    return true;
}

// Even-odd inside test of the outline itself.
bool InsideOutline(const Poly& poly, Vector2 p) {
    bool in = false;
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        Vector2 a = poly[i], b = poly[j];
        // The heights compare differently only when the edge spans p.y, so a horizontal edge is
        // skipped before the division by b.y - a.y. Each edge crossed to the right of the point
        // flips the answer.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

// A result with no pieces passes, so tests that need pieces also check their area or count. A
// failed ASSERT leaves only this helper; the calling test goes on.
void ExpectValidPieces(const PolygonDecomposition::Result& r) {
    for (const auto& piece : r.pieces) {
        ASSERT_GE(piece.size(), 3u);
        ASSERT_LE(piece.size(), static_cast<size_t>(PolygonDecomposition::kMaxPieceVertices));
        EXPECT_GT(PolygonDecomposition::SignedArea(piece), 0);
        for (size_t i = 0; i < piece.size(); ++i) {  // convex, counter-clockwise
            Vector2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
            // A straight corner gives 0 and passes; a right turn beyond rounding fails.
            EXPECT_GE((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x), -1e-3);
        }
    }
}

// The pieces cover exactly the outline's inside on a grid of sample points.
void ExpectCovers(const Poly& outline, const PolygonDecomposition::Result& r, float step) {
    float minX = outline[0].x, maxX = minX, minY = outline[0].y, maxY = minY;
    for (Vector2 v : outline) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    // The grid starts a fraction of a step inside the bounding box, off its left and bottom sides,
    // where the tolerance of InsidePiece and the strict comparisons of InsideOutline could
    // disagree.
    for (float x = minX + step * 0.37f; x < maxX; x += step)
        for (float y = minY + step * 0.61f; y < maxY; y += step) {
            bool covered = false;
            for (const auto& piece : r.pieces) covered = covered || InsidePiece(piece, {x, y});
            EXPECT_EQ(covered, InsideOutline(outline, {x, y})) << x << "," << y;
        }
}

TEST(PolygonDecompositionTest, ConvexOutlinesStayWholeOrSplitInFans) {
    Poly square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    auto r = PolygonDecomposition::Decompose(square);
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_NEAR(PiecesArea(r), 100, 1e-3);

    Poly circle;
    // The last point is at 39 * 0.157 = 6.12 radians, just short of a full turn, so the first
    // point is not repeated.
    for (int i = 0; i < 40; ++i) circle.push_back({50 * std::cos(i * 0.157f), 50 * std::sin(i * 0.157f)});
    r = PolygonDecomposition::Decompose(circle);
    ExpectValidPieces(r);
    EXPECT_GT(r.pieces.size(), 1u);
    EXPECT_NEAR(PiecesArea(r), PolygonDecomposition::SignedArea(circle), 1e-2);
}

TEST(PolygonDecompositionTest, ConcaveOutlinesEitherWayRound) {
    Poly u{{-100, 0}, {100, 0}, {100, 150}, {80, 150}, {80, 20}, {-80, 20}, {-80, 150}, {-100, 150}};
    for (bool reversed : {false, true}) {
        Poly p = u;
        if (reversed) std::reverse(p.begin(), p.end());
        auto r = PolygonDecomposition::Decompose(p);
        ASSERT_EQ(r.status, PolygonDecomposition::Status::Ok);
        EXPECT_FALSE(r.selfCrossing);
        ExpectValidPieces(r);
        // The base is 200 x 20 and each leg rises 130 above it at width 20: 4000 + 5200 = 9200,
        // whichever way round the outline runs.
        EXPECT_NEAR(PiecesArea(r), 200 * 20 + 2 * 20 * 130, 1e-2);
        ExpectCovers(u, r, 7);
        // Eight corners make 6 triangles, so a result left unmerged would fail.
        EXPECT_LE(r.pieces.size(), 4u);  // triangles merged back into convex parts
    }
}

// An outline as the stroke engine builds it: one side of a wavy ribbon forward, the other back.
Poly Ribbon(int points, float width, float wave) {
    Poly left, right;
    for (int i = 0; i < points; ++i) {
        float x = i * 6.0f, y = wave * std::sin(i * 0.25f);
        left.push_back({x, y + width * 0.5f});
        right.push_back({x, y - width * 0.5f});
    }
    // The lower side runs forward and the upper side back, which makes the outline
    // counter-clockwise and its signed area positive, as StrokeRibbons needs when it compares that
    // area with the pieces.
    Poly outline(right.begin(), right.end());
    outline.insert(outline.end(), left.rbegin(), left.rend());
    return outline;
}

TEST(PolygonDecompositionTest, StrokeRibbons) {
    Poly ribbon = Ribbon(150, 12, 30);
    auto r = PolygonDecomposition::Decompose(ribbon);
    ASSERT_EQ(r.status, PolygonDecomposition::Status::Ok);
    ExpectValidPieces(r);
    EXPECT_NEAR(PiecesArea(r), PolygonDecomposition::SignedArea(ribbon), 1e-1);
    ExpectCovers(ribbon, r, 2.3f);
    // The ribbon has 300 points: 298 triangles if unmerged, against a limit of 200.
    EXPECT_LT(r.pieces.size(), 2 * ribbon.size() / 3);  // fewer pieces than triangles
}

TEST(PolygonDecompositionTest, SelfCrossingOutlinesCoverTheirLoops) {
    Poly bowTie{{-100, -50}, {100, 50}, {100, -50}, {-100, 50}};
    auto r = PolygonDecomposition::Decompose(bowTie);
    EXPECT_TRUE(r.selfCrossing);
    ExpectValidPieces(r);
    // The lobes wind opposite ways, so the outline's own signed area is 0 and the expected value
    // has to be worked out by hand.
    EXPECT_NEAR(PiecesArea(r), 2 * 0.5 * 100 * 100, 1e-2);  // two triangles of the crossing lobes
    ExpectCovers(bowTie, r, 6.1f);

    // A stroke that turns back on itself sharply: its outline sides cross.
    Poly hook;
    for (int i = 0; i <= 20; ++i) hook.push_back({i * 10.0f, -8});
    for (int i = 20; i >= 8; --i) hook.push_back({i * 10.0f, 30.0f + 8});
    // The drop from (80, 38) to (80, -30) passes through the first side's own point (80, -8), so
    // this crossing falls on a vertex.
    for (int i = 8; i <= 20; ++i) hook.push_back({i * 10.0f, -30.0f});  // runs back over the first side
    hook.push_back({0, 8});
    r = PolygonDecomposition::Decompose(hook);
    EXPECT_TRUE(r.selfCrossing);
    ExpectValidPieces(r);
    EXPECT_GT(PiecesArea(r), 0);

    // A scribble: many crossings; whatever comes out is valid.
    Poly scribble;
    for (int i = 0; i < 120; ++i) scribble.push_back({100 * std::sin(i * 2.4f), 100 * std::cos(i * 1.7f)});
    r = PolygonDecomposition::Decompose(scribble);
    ExpectValidPieces(r);
}

TEST(PolygonDecompositionTest, UnusableOutlines) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        Poly points;
        PolygonDecomposition::Status status;
    };
    // The third case has only two distinct points and the fourth lies on one line, so both count
    // as too few despite having four entries.
    for (const Case& c : {Case{{}, PolygonDecomposition::Status::TooFewPoints},
                          Case{{{0, 0}, {5, 5}}, PolygonDecomposition::Status::TooFewPoints},
                          Case{{{0, 0}, {5, 5}, {5, 5}, {0, 0}}, PolygonDecomposition::Status::TooFewPoints},
                          Case{{{0, 0}, {5, 0}, {10, 0}, {3, 0}}, PolygonDecomposition::Status::TooFewPoints},
                          Case{{{0, 0}, {5, 0}, {nan, 5}}, PolygonDecomposition::Status::NotFinite},
                          Case{{{0, 0}, {inf, 0}, {0, 5}}, PolygonDecomposition::Status::NotFinite}}) {
        auto r = PolygonDecomposition::Decompose(c.points);
        EXPECT_EQ(r.status, c.status);
        EXPECT_TRUE(r.pieces.empty());
    }
    // Repeated and collinear points are dropped, the rest is kept.
    auto r = PolygonDecomposition::Decompose({{0, 0}, {0, 0}, {5, 0}, {10, 0}, {10, 10}, {10, 10}, {0, 10}});
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.pieces[0].size(), 4u);
}

}  // namespace
