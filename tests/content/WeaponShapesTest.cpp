/*
 * Checks the weapon shape table as data: row numbers and special types, the geometry of outlines
 * and coloured parts, and how much the silhouettes differ from one another. Polygons are point
 * lists whose last point joins the first, and the helpers work straight on those points. Two tests
 * go further and turn outlines into cell grids with Rasterise, then either measure thickness with
 * Distance or count the cells two weapons share. The last test paints the weapons into one PNG
 * through Canvas, for a person to look at. The tests read the same table and change no shared
 * state, so their order does not matter.
 */
#include "content/WeaponShapes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <queue>
#include <set>
#include <string>
#include <vector>

using engine::Color;
using engine::Vector2;
using Poly = std::vector<Vector2>;

namespace {

constexpr int kWeapons = 99;
// The hub's draw area is about 650 x 950; a weapon may use a little more than 600 x 900.
constexpr float kMaxWidth = 640.0f, kMaxHeight = 940.0f;

// The catalogue's two special lists.
const std::array<int, 10> kAntiMultiEnemies = {70, 71, 72, 73, 79, 80, 81, 82, 87, 89};
// Together the two lists hold 70 to 90 without 78, twenty numbers with no overlap. The special
// type test asserts that size before it relies on it.
const std::array<int, 10> kAntiBoss = {74, 75, 76, 77, 83, 84, 85, 86, 88, 90};

// ---- plain geometry, written apart from the code under test

double Area(const Poly& p) {
    // Shoelace sum, halved at the end. It is positive for counter-clockwise points with y up: the
    // unit square (0,0), (1,0), (1,1), (0,1) sums to 2 and gives 1, and the reverse order gives
    // -1.
    double a = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 &u = p[i], &v = p[(i + 1) % p.size()];
        a += double(u.x) * v.y - double(v.x) * u.y;
    }
    return a * 0.5;
}

// Sign of the cross product: 1 when c lies left of the line from a to b, -1 when right, 0 when
// exactly on it. There is no tolerance.
int Orient(Vector2 a, Vector2 b, Vector2 c) {
    double v = (double(b.x) - a.x) * (double(c.y) - a.y) - (double(b.y) - a.y) * (double(c.x) - a.x);
    return (v > 0) - (v < 0);
}

// A bounding box test, so it means "on the segment" only for a point already known to be collinear
// with a and b.
bool Within(Vector2 a, Vector2 b, Vector2 c) {
    return std::min(a.x, b.x) <= c.x && c.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= c.y &&
           c.y <= std::max(a.y, b.y);
}

// Shared end points count as touching. The first return handles segments that straddle each other,
// the second an end point lying on the other segment, which includes collinear overlap.
bool Touch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    int o1 = Orient(a, b, c), o2 = Orient(a, b, d), o3 = Orient(c, d, a), o4 = Orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (!o1 && Within(a, b, c)) || (!o2 && Within(a, b, d)) || (!o3 && Within(c, d, a)) || (!o4 && Within(c, d, b));
}

// Returns an empty string for a simple polygon, else what is wrong with it.
std::string SimpleProblem(const Poly& p) {
    size_t n = p.size();
    if (n < 3) return "fewer than 3 points";
    for (const Vector2& q : p)
        if (!std::isfinite(q.x) || !std::isfinite(q.y)) return "non-finite point";
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a corner, so Touch would report them each time. They get
            // the fold-back check instead, and the first and last edges are neighbours through the
            // closing edge.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            Vector2 a = p[i], b = p[(i + 1) % n], c = p[j], d = p[(j + 1) % n];
            if (adjacent) {
                // s is the shared corner, u and v the far ends of the two edges.
                Vector2 s = j == i + 1 ? b : a, u = j == i + 1 ? a : b, v = j == i + 1 ? d : c;
                // Collinear edges with a positive dot product leave the corner in the same
                // direction and overlap. With s at (0,0), u at (5,0) and v at (3,0) the product is
                // 15, a fold; v at (-3,0) gives -15, a straight run that is allowed.
                if (Orient(s, u, v) == 0 && (u.x - s.x) * (v.x - s.x) + (u.y - s.y) * (v.y - s.y) > 0)
                    return "edges " + std::to_string(i) + " and " + std::to_string(j) + " fold back";
                continue;
            }
            if (Touch(a, b, c, d)) return "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross";
        }
    return "";
}

// Even-odd rule: counts the edges crossed by a ray going right from q.
bool Inside(const Poly& p, Vector2 q) {
    bool in = false;
    for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++) {
        // The strict comparison on both ends counts a corner at the ray's height consistently, and
        // it skips horizontal edges, so the division never meets a zero height.
        if ((p[i].y > q.y) != (p[j].y > q.y) && q.x < (p[j].x - p[i].x) * (q.y - p[i].y) / (p[j].y - p[i].y) + p[i].x)
            in = !in;
    }
    return in;
}

float EdgeDistance(const Poly& p, Vector2 q) {
    float best = INFINITY;
    for (size_t i = 0; i < p.size(); ++i) {
        Vector2 a = p[i], b = p[(i + 1) % p.size()], ab = b - a;
        // The clamp keeps the nearest point on the segment rather than on its endless line. The
        // small floor avoids dividing zero by zero when two points coincide.
        float t = std::clamp(Vector2::Dot(q - a, ab) / std::max(ab.sqrMagnitude(), 1e-6f), 0.0f, 1.0f);
        best = std::min(best, (q - (a + ab * t)).magnitude());
    }
    return best;
}

struct Bounds2 {
    // Starts inside out, so the first Add sets both corners. With no points the box stays
    // infinite.
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    void Add(Vector2 q) {
        lo = Vector2::Min(lo, q);
        hi = Vector2::Max(hi, q);
    }
    Vector2 Size() const { return hi - lo; }
    Vector2 Centre() const { return (lo + hi) * 0.5f; }
};

Bounds2 BoundsOf(const Poly& p) {
    Bounds2 b;
    for (Vector2 q : p) b.Add(q);
    return b;
}

// Binary raster of a polygon on a square grid of `cell` units starting at `origin`.
struct Raster {
    int w = 0, h = 0;
    float cell = 1;
    Vector2 origin;
    // Row by row, one byte per cell: cell (x, y) is at y * w + x.
    std::vector<uint8_t> on;
    bool At(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && on[size_t(y) * w + x]; }
};

// A cell is on when its centre lies inside the polygon, found per row from the sorted crossings at
// the height of the centres.
Raster Rasterise(const Poly& p, Vector2 origin, int w, int h, float cell) {
    Raster r{w, h, cell, origin, std::vector<uint8_t>(size_t(w) * h, 0)};
    std::vector<float> xs;
    for (int y = 0; y < h; ++y) {
        float yc = origin.y + (y + 0.5f) * cell;
        xs.clear();
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 a = p[i], b = p[(i + 1) % p.size()];
            // Counting one end of an edge as below and the other as strictly above gives an even
            // number of crossings per row, so the pairs taken below are complete.
            if ((a.y <= yc) != (b.y <= yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // The ceiling finds the first cell whose centre is at or right of a crossing. With origin
        // 0 and cell 4, crossings at 2 and 10 fill cells 0 and 1, centres 2 and 6; centre 10 is
        // left out, so spans that meet do not share a cell.
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = std::max(0, int(std::ceil((xs[k] - origin.x) / cell - 0.5f)));
                 x < std::min(w, int(std::ceil((xs[k + 1] - origin.x) / cell - 0.5f))); ++x)
                r.on[size_t(y) * w + x] = 1;
    }
    return r;
}

// Chamfer distance (in cells) from every cell to the nearest cell where `seed` holds.
std::vector<float> Distance(const Raster& r, const std::vector<uint8_t>& seed) {
    const float big = 1e9f, d1 = 1.0f, d2 = 1.41421f;
    std::vector<float> d(seed.size());
    for (size_t i = 0; i < seed.size(); ++i) d[i] = seed[i] ? 0.0f : big;
    // Cells off the grid read as far away, so the border itself never acts as a seed.
    auto at = [&](int x, int y) -> float {
        return x >= 0 && y >= 0 && x < r.w && y < r.h ? d[size_t(y) * r.w + x] : big;
    };
    // Carries distances right and down, using values already updated in this pass. The loop
    // direction therefore matters, and the second pass mirrors it to carry them left and up.
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x) {
            float& v = d[size_t(y) * r.w + x];
            v = std::min({v, at(x - 1, y) + d1, at(x, y - 1) + d1, at(x - 1, y - 1) + d2, at(x + 1, y - 1) + d2});
        }
    for (int y = r.h - 1; y >= 0; --y)
        for (int x = r.w - 1; x >= 0; --x) {
            float& v = d[size_t(y) * r.w + x];
            v = std::min({v, at(x + 1, y) + d1, at(x, y + 1) + d1, at(x + 1, y + 1) + d2, at(x - 1, y + 1) + d2});
        }
    return d;
}

// Does no range check: callers stay below kWeapons and depend on the table having that many rows.
const WeaponShapeDef& Row(int no) { return WeaponShapes()[size_t(no)]; }

// ---- table and specials

TEST(WeaponShapes, OneRowPerWeaponWithCatalogueValues) {
    const auto& shapes = WeaponShapes();
    ASSERT_EQ(shapes.size(), size_t(kWeapons));
    std::set<std::string> names;
    for (int no = 0; no < kWeapons; ++no) {
        const WeaponShapeDef& d = shapes[size_t(no)];
        SCOPED_TRACE(d.name);
        EXPECT_EQ(d.no, no);
        EXPECT_TRUE(names.insert(d.name).second) << "repeated name";
        EXPECT_GE(d.type, 0);
        EXPECT_LE(d.type, 7);
        EXPECT_GE(d.specialType, 0);
        EXPECT_LE(d.specialType, 20);
        EXPECT_GT(d.scale, 0.2f);
        EXPECT_LT(d.scale, 3.0f);
        EXPECT_GE(d.parts.size(), 1u);
        EXPECT_LE(d.parts.size(), 6u);
        EXPECT_TRUE(std::isfinite(d.hintPosOffset.x) && std::isfinite(d.hintPosOffset.y));
    }
}

TEST(WeaponShapes, SpecialTypesFollowTheSpecialLists) {
    std::set<int> special(kAntiMultiEnemies.begin(), kAntiMultiEnemies.end());
    special.insert(kAntiBoss.begin(), kAntiBoss.end());
    ASSERT_EQ(special.size(), 20u);
    std::set<int> typesSeen;
    for (int no = 0; no < kWeapons; ++no) {
        const WeaponShapeDef& d = Row(no);
        SCOPED_TRACE(d.name);
        if (special.count(no)) {
            EXPECT_NE(d.specialType, 0);
            // With the check above that the type is not 0, and the range 0 to 20 held by the
            // catalogue test, twenty different values must be exactly 1 to 20.
            EXPECT_TRUE(typesSeen.insert(d.specialType).second) << "special type used twice";
        } else {
            EXPECT_EQ(d.specialType, 0);
        }
    }
    EXPECT_EQ(typesSeen.size(), 20u);  // each of the 20 special kinds appears once

    // A gun reads its special type when it fires, so the shooting specials must be guns.
    const int GUN = 4, BOW = 5, ROCKET_PUNCH = 7;
    for (int no = 0; no < kWeapons; ++no) {
        const WeaponShapeDef& d = Row(no);
        SCOPED_TRACE(d.name);
        switch (d.specialType) {
            case 1:
            case 2:
            case 3:
            case 5:
            case 17:
            case 19:
            case 20:
                EXPECT_EQ(d.type, GUN);
                break;
            case 4:
                EXPECT_EQ(d.type, BOW);
                break;
            case 11:
                EXPECT_EQ(d.type, ROCKET_PUNCH);
                break;
            default:
                break;
        }
    }
}

// ---- outlines

TEST(WeaponShapes, OutlinesAreSimpleDrawablePolygonsOfTheRightSize) {
    for (const WeaponShapeDef& d : WeaponShapes()) {
        SCOPED_TRACE(std::to_string(d.no) + " " + d.name);
        const Poly& o = d.outline;
        EXPECT_GE(o.size(), 8u);
        EXPECT_LE(o.size(), 40u);
        EXPECT_EQ(SimpleProblem(o), "");
        EXPECT_GT(Area(o), 0.0) << "not counter-clockwise";
        // The same area as a square of 200 by 200 units.
        EXPECT_GT(std::fabs(Area(o)), 40000.0) << "too little to trace";
        Bounds2 b = BoundsOf(o);
        EXPECT_LE(b.Size().x, kMaxWidth);
        EXPECT_LE(b.Size().y, kMaxHeight);
        // The better of the two directions counts, so a long thin weapon passes on height alone:
        // 100 by 600 units gives 0.17 and 0.67.
        EXPECT_GE(std::max(b.Size().x / 600.0f, b.Size().y / 900.0f), 0.6f) << "fills too little of the draw area";
        EXPECT_TRUE(Inside(o, {0, 0}) || EdgeDistance(o, {0, 0}) < 120.0f) << "grip far from the origin";
    }
}

TEST(WeaponShapes, PartsAreSimpleTwoColouredAndCoveredByTheOutline) {
    const float slack = 16.0f;  // the outline is traced on a raster and simplified
    for (const WeaponShapeDef& d : WeaponShapes()) {
        SCOPED_TRACE(std::to_string(d.no) + " " + d.name);
        std::vector<Color> colours;
        float worst = 0;
        for (size_t k = 0; k < d.parts.size(); ++k) {
            const WeaponShapePart& part = d.parts[k];
            SCOPED_TRACE("part " + std::to_string(k));
            EXPECT_EQ(SimpleProblem(part.points), "");
            EXPECT_GT(Area(part.points), 0.0) << "not counter-clockwise";
            EXPECT_GT(part.depth, 0.0f);
            if (std::find(colours.begin(), colours.end(), part.color) == colours.end()) colours.push_back(part.color);
            const Poly& p = part.points;
            // Tests eight points along each edge, beginning at its first corner, because an edge
            // can leave a concave outline even when both its ends are inside.
            for (size_t i = 0; i < p.size(); ++i)
                for (int s = 0; s < 8; ++s) {
                    Vector2 q = Vector2::Lerp(p[i], p[(i + 1) % p.size()], s / 8.0f);
                    if (!Inside(d.outline, q)) worst = std::max(worst, EdgeDistance(d.outline, q));
                }
        }
        EXPECT_LE(colours.size(), 2u);
        EXPECT_LE(worst, slack) << "a part reaches out of the silhouette";
    }
}

// Opening the silhouette with a disc of radius 18 removes everything narrower than 36 units.
// Sharp tips lose a little; a bar or string too thin to trace loses a whole piece.
TEST(WeaponShapes, NoPieceOfASilhouetteIsTooThinToTrace) {
    const float cell = 4.0f, radius = 18.0f, allowedLoss = 2500.0f;
    for (const WeaponShapeDef& d : WeaponShapes()) {
        SCOPED_TRACE(std::to_string(d.no) + " " + d.name);
        Bounds2 b = BoundsOf(d.outline);
        // Leaves 40 units, ten cells, around the silhouette. Distance needs those outside cells as
        // seeds, since nothing beyond the grid counts as outside.
        Vector2 origin = b.lo - Vector2{40, 40};
        int w = int((b.Size().x + 80) / cell) + 1, h = int((b.Size().y + 80) / cell) + 1;
        Raster r = Rasterise(d.outline, origin, w, h, cell);
        std::vector<uint8_t> outside(r.on.size());
        for (size_t i = 0; i < r.on.size(); ++i) outside[i] = !r.on[i];
        std::vector<float> toOutside = Distance(r, outside);
        std::vector<uint8_t> core(r.on.size());
        // First half of the opening: keeps the cells deeper than the radius. A bar 30 units wide
        // is at most about 15 deep, so it leaves no core of its own.
        for (size_t i = 0; i < r.on.size(); ++i) core[i] = toOutside[i] * cell > radius;
        std::vector<float> toCore = Distance(r, core);
        std::vector<uint8_t> lost(r.on.size());
        // Second half: a filled cell is lost when no core lies within the radius. The extra cell
        // of tolerance absorbs the rounding of the grid.
        for (size_t i = 0; i < r.on.size(); ++i) lost[i] = r.on[i] && toCore[i] * cell > radius + cell;
        // Largest connected piece that the opening removed.
        std::vector<uint8_t> seen(lost.size(), 0);
        float largest = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = size_t(y) * w + x;
                if (!lost[i] || seen[i]) continue;
                int count = 0;
                std::queue<std::pair<int, int>> q;
                q.push({x, y});
                // Marked when queued, here and below, so a cell with several lost neighbours is
                // counted once.
                seen[i] = 1;
                while (!q.empty()) {
                    auto [cx, cy] = q.front();
                    q.pop();
                    ++count;
                    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
                    for (int k = 0; k < 4; ++k) {
                        int nx = cx + dx[k], ny = cy + dy[k];
                        if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                        size_t j = size_t(ny) * w + nx;
                        if (lost[j] && !seen[j]) {
                            seen[j] = 1;
                            q.push({nx, ny});
                        }
                    }
                }
                // Turns cells into square units, 16 per cell: a piece of 156 cells is 2496 and
                // passes, 157 cells is 2512 and fails.
                largest = std::max(largest, count * cell * cell);
            }
        EXPECT_LE(largest, allowedLoss);
    }
}

// The match centres each silhouette on the draw area, so two weapons whose centred
// silhouettes nearly coincide could never be told apart by a drawing.
TEST(WeaponShapes, CentredSilhouettesAreDistinct) {
    const float cell = 10.0f, maxOverlap = 0.8f;
    // The grid spans 700 by 1000 units, more than the size limit for outlines, so a centred
    // silhouette is not cut off.
    const int w = 70, h = 100;
    std::vector<Raster> rasters;
    for (const WeaponShapeDef& d : WeaponShapes()) {
        Poly o = d.outline;
        Vector2 c = BoundsOf(o).Centre();
        // Moves the centre of the bounding box to the origin, which is also the middle of the
        // grid.
        for (Vector2& q : o) q -= c;
        rasters.push_back(Rasterise(o, {-w * cell * 0.5f, -h * cell * 0.5f}, w, h, cell));
    }
    float worst = 0;
    int wa = 0, wb = 0;
    for (int a = 0; a < kWeapons; ++a)
        for (int b = a + 1; b < kWeapons; ++b) {
            int both = 0, either = 0;
            for (size_t i = 0; i < rasters[a].on.size(); ++i) {
                both += rasters[a].on[i] & rasters[b].on[i];
                either += rasters[a].on[i] | rasters[b].on[i];
            }
            // Shared cells over cells covered by either one. Two shapes of 100 cells sharing 50
            // give 50 / 150, about 0.33. Two empty rasters count as identical, so they fail
            // instead of passing unnoticed.
            float iou = either ? float(both) / either : 1.0f;
            EXPECT_LT(iou, maxOverlap) << Row(a).name << " and " << Row(b).name;
            if (iou > worst) {
                worst = iou;
                wa = a;
                wb = b;
            }
        }
    std::printf("most alike: %s and %s, overlap %.2f\n", Row(wa).name, Row(wb).name, worst);
}

// ---- contact sheet

struct Canvas {
    // Borrowed: the test that creates the surface frees it. Put assumes four bytes per pixel in
    // the order red, green, blue, alpha.
    SDL_Surface* s;
    void Put(int x, int y, Color c) {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return;
        // Rows are pitch bytes apart, which may be more than four times the width.
        auto* px = static_cast<uint8_t*>(s->pixels) + size_t(y) * s->pitch + size_t(x) * 4;
        float a = c.a;
        px[0] = uint8_t(px[0] * (1 - a) + c.R8() * a);
        px[1] = uint8_t(px[1] * (1 - a) + c.G8() * a);
        px[2] = uint8_t(px[2] * (1 - a) + c.B8() * a);
        px[3] = 255;
    }
    // Even-odd scanline fill of a polygon already in pixel coordinates.
    void Fill(const Poly& p, Color c) {
        if (p.size() < 3) return;
        float top = INFINITY, bottom = -INFINITY;
        for (Vector2 q : p) {
            top = std::min(top, q.y);
            bottom = std::max(bottom, q.y);
        }
        std::vector<float> xs;
        // Only rows are clipped here; Put drops pixels beyond the left and right edges.
        for (int y = std::max(0, int(std::floor(top))); y <= std::min(s->h - 1, int(std::ceil(bottom))); ++y) {
            float yc = y + 0.5f;
            xs.clear();
            for (size_t i = 0; i < p.size(); ++i) {
                Vector2 a = p[i], b = p[(i + 1) % p.size()];
                if ((a.y <= yc) != (b.y <= yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (int x = int(std::ceil(xs[k] - 0.5f)); x < int(std::ceil(xs[k + 1] - 0.5f)); ++x) Put(x, y, c);
        }
    }
    void Line(Vector2 a, Vector2 b, Color c, int thick) {
        // One step more than the longer axis, so neighbouring samples are less than a pixel apart
        // and leave no gaps. It is also at least 1, which keeps the division below valid for a
        // line of no length.
        int steps = int(std::max(std::fabs(b.x - a.x), std::fabs(b.y - a.y))) + 1;
        for (int i = 0; i <= steps; ++i) {
            Vector2 q = Vector2::Lerp(a, b, float(i) / steps);
            for (int dy = 0; dy < thick; ++dy)
                for (int dx = 0; dx < thick; ++dx) Put(int(q.x) + dx - thick / 2, int(q.y) + dy - thick / 2, c);
        }
    }
    void Digits(int value, int x, int y, int size, Color c) {
        // Each string is read as five rows of three cells, where a '1' paints a block of size by
        // size pixels. Digits advance by four cells, leaving one blank column. The value must not
        // be negative, because each character minus '0' indexes this table.
        static const char* glyphs[10] = {"111101101101111", "010110010010111", "111001111100111", "111001111001111",
                                         "101101111001001", "111100111001111", "111100111101111", "111001001001001",
                                         "111101111101111", "111101111001111"};
        std::string text = std::to_string(value);
        for (size_t k = 0; k < text.size(); ++k)
            for (int gy = 0; gy < 5; ++gy)
                for (int gx = 0; gx < 3; ++gx)
                    if (glyphs[text[k] - '0'][gy * 3 + gx] == '1')
                        for (int py = 0; py < size; ++py)
                            for (int px = 0; px < size; ++px)
                                Put(x + int(k) * 4 * size + gx * size + px, y + gy * size + py, c);
    }
};

TEST(WeaponShapes, WritesAContactSheet) {
    // 11 by 9 gives exactly 99 cells. At this scale the 650 by 950 draw area takes 208 by 304
    // pixels, so it fits a cell of 230 by 320.
    const int cols = 11, rows = 9, cw = 230, ch = 320;
    const float scale = 0.32f;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    Canvas canvas{surface};
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 236, 240, 246, 255));
    for (const WeaponShapeDef& d : WeaponShapes()) {
        // Weapon 25 lands in column 3 of row 2, both counted from 0.
        int col = d.no % cols, row = d.no / cols;
        Vector2 centre{col * cw + cw * 0.5f, row * ch + ch * 0.5f + 8};
        Vector2 mid = BoundsOf(d.outline).Centre();
        // Puts the middle of the silhouette at the centre of the cell and flips y, which grows
        // upward in the shapes and downward in the image. The draw area adds mid to its corners to
        // cancel the shift and stay centred.
        auto toPixels = [&](const Poly& p) {
            Poly q;
            for (Vector2 v : p) q.push_back({centre.x + (v.x - mid.x) * scale, centre.y - (v.y - mid.y) * scale});
            return q;
        };
        // The draw area, then the hint tint, the parts and the collider's edge on top.
        canvas.Fill(toPixels({{-325 + mid.x, -475 + mid.y},
                              {325 + mid.x, -475 + mid.y},
                              {325 + mid.x, 475 + mid.y},
                              {-325 + mid.x, 475 + mid.y}}),
                    Color(1, 1, 1, 1));
        Poly outline = toPixels(d.outline);
        canvas.Fill(outline, Color::Hex(0x9FB4D8, 0.6f));
        for (const WeaponShapePart& part : d.parts) canvas.Fill(toPixels(part.points), part.color);
        for (size_t i = 0; i < outline.size(); ++i)
            canvas.Line(outline[i], outline[(i + 1) % outline.size()], Color::Hex(0x1B1E24), 2);
        // A polygon of one point, to reuse the same mapping. The small cross shows where the
        // weapon's own origin falls.
        Poly origin = toPixels({{0, 0}});
        canvas.Line(origin[0] - Vector2{4, 0}, origin[0] + Vector2{4, 0}, Color::Hex(0xE0006A), 2);
        canvas.Line(origin[0] - Vector2{0, 4}, origin[0] + Vector2{0, 4}, Color::Hex(0xE0006A), 2);
        canvas.Digits(d.no, col * cw + 6, row * ch + 6, 3, Color::Hex(0x1B1E24));
    }
    IMG_Init(IMG_INIT_PNG);
    int saved = IMG_SavePNG(surface, "weapons_contact_sheet.png");
    // Freed before the result is asserted, because a failed ASSERT returns from the test at once
    // and would leak the surface.
    SDL_FreeSurface(surface);
    ASSERT_EQ(saved, 0) << IMG_GetError();
    SDL_RWops* file = SDL_RWFromFile("weapons_contact_sheet.png", "rb");
    ASSERT_NE(file, nullptr);
    // Reads the size back from disk, so a file that is empty or nearly so fails even if saving
    // reported success.
    EXPECT_GT(SDL_RWsize(file), 10000);
    SDL_RWclose(file);
}

}  // namespace
