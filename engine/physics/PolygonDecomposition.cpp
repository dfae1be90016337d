/*
 * Turns an arbitrary outline into convex, counter-clockwise pieces within a corner limit.
 * Decompose refuses non-finite points, cleans the outline and, where edges cross, cuts it into
 * loops that are handled separately. A convex loop is kept or split into fans; another is ear
 * clipped into triangles, which are then merged into larger pieces. Triangles and merged pieces
 * are indices into the cleaned, oriented loop, so that loop must not change until the corners are
 * copied out.
 */
#include "engine/physics/PolygonDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace engine {

namespace {

using Poly = std::vector<Vector2>;

// Orientation in double: the outlines come from user strokes and may hold near-collinear runs.
double Cross(Vector2 o, Vector2 a, Vector2 b) {
    // Twice the signed area of the triangle o, a, b, positive for a counter-clockwise turn: (0,0),
    // (1,0), (0,1) gives 1.
    return (static_cast<double>(a.x) - o.x) * (static_cast<double>(b.y) - o.y) -
           (static_cast<double>(a.y) - o.y) * (static_cast<double>(b.x) - o.x);
}

double Length(Vector2 a, Vector2 b) {
    double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A turn is "flat" when its sine is below this: collinear runs and zero-width spikes.
constexpr double kFlatSine = 1e-6;

bool IsFlat(Vector2 a, Vector2 b, Vector2 c) {
    double la = Length(a, b), lc = Length(b, c);
    // The cross product is la * lc times the sine of the turn, so multiplying out avoids a
    // division by zero: a repeated point gives 0 <= 0 and counts as flat. A full reversal has a
    // sine of zero too, which is how spikes are caught.
    return std::fabs(Cross(a, b, c)) <= kFlatSine * la * lc;
}

double Extent(const Poly& p) {
    // Starts from p[0], so the outline must not be empty.
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (Vector2 v : p) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    return std::max(static_cast<double>(maxX) - minX, static_cast<double>(maxY) - minY);
}

// Drops repeated points and flat turns until none is left.
void Clean(Poly& p) {
    if (p.size() < 3) return;
    // The weld distance follows the outline's size: at an extent of 100 units, points up to
    // 0.00001 apart become one.
    double weld = Extent(p) * 1e-7;
    bool changed = true;
    // Removing a point gives its neighbours a new turn, which may be flat in its own right, so
    // passes repeat until one changes nothing. Each changing pass removes at least one point, so
    // the loop ends.
    while (changed && p.size() >= 3) {
        changed = false;
        Poly out;
        out.reserve(p.size());
        for (size_t i = 0; i < p.size(); ++i) {
            Vector2 v = p[i];
            if (!out.empty() && Length(out.back(), v) <= weld) {
                changed = true;
                continue;
            }
            out.push_back(v);
        }
        // The last and first points are neighbours through the closing edge, which the pass above
        // doesn't compare.
        while (out.size() > 1 && Length(out.back(), out.front()) <= weld) {
            out.pop_back();
            changed = true;
        }
        p.swap(out);
        if (p.size() < 3) return;
        out.clear();
        size_t n = p.size();
        std::vector<bool> drop(n, false);
        for (size_t i = 0; i < n; ++i) {
            // Never drop two neighbours in one pass: each test assumes its neighbours stay.
            if (i > 0 && drop[i - 1]) continue;
            if (i == n - 1 && drop[0]) continue;
            if (IsFlat(p[(i + n - 1) % n], p[i], p[(i + 1) % n])) {
                drop[i] = true;
                changed = true;
            }
        }
        for (size_t i = 0; i < n; ++i)
            if (!drop[i]) out.push_back(p[i]);
        p.swap(out);
    }
}

bool ProperCrossing(Vector2 a, Vector2 b, Vector2 c, Vector2 d, Vector2* at) {
    if (std::max(a.x, b.x) < std::min(c.x, d.x) || std::max(c.x, d.x) < std::min(a.x, b.x) ||
        std::max(a.y, b.y) < std::min(c.y, d.y) || std::max(c.y, d.y) < std::min(a.y, b.y))
        return false;
    double d1 = Cross(a, b, c), d2 = Cross(a, b, d), d3 = Cross(c, d, a), d4 = Cross(c, d, b);
    // The signs must be strictly opposite, so edges that merely touch or lie on one line don't
    // count as crossing. This also keeps d3 - d4 below from being zero.
    if (!((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0))) return false;
    if (!((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return false;
    if (at) {
        // d3 and d4 are proportional to the distances of a and b from the line cd, on opposite
        // sides. With d3 = 1 and d4 = -3, t is 0.25, a quarter of the way from a to b.
        double t = d3 / (d3 - d4);
        *at = {static_cast<float>(a.x + (static_cast<double>(b.x) - a.x) * t),
               static_cast<float>(a.y + (static_cast<double>(b.y) - a.y) * t)};
    }
    return true;
}

// A pair of non-neighbouring edges that cross, or false. Edges are swept along the outline's
// longer axis, so a long stroke outline only tests edges that lie side by side.
bool FindCrossing(const Poly& p, size_t* ei, size_t* ej, Vector2* at) {
    size_t n = p.size();
    // In a triangle every two edges are neighbours, so nothing can cross.
    if (n < 4) return false;
    float minX = p[0].x, maxX = minX, minY = p[0].y, maxY = minY;
    for (Vector2 v : p) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    bool alongX = maxX - minX >= maxY - minY;
    struct Span {
        float lo, hi;
        size_t edge;
    };
    std::vector<Span> spans(n);
    for (size_t i = 0; i < n; ++i) {
        float a = alongX ? p[i].x : p[i].y, b = alongX ? p[(i + 1) % n].x : p[(i + 1) % n].y;
        spans[i] = {std::min(a, b), std::max(a, b), i};
    }
    std::sort(spans.begin(), spans.end(), [](const Span& x, const Span& y) { return x.lo != y.lo ? x.lo < y.lo : x.edge < y.edge; });
    for (size_t k = 0; k < n; ++k) {
        // Spans are sorted by their low end, so the first one starting beyond this span's high end
        // rules out all later ones.
        for (size_t m = k + 1; m < n && spans[m].lo <= spans[k].hi; ++m) {
            size_t i = std::min(spans[k].edge, spans[m].edge), j = std::max(spans[k].edge, spans[m].edge);
            if (j == i + 1 || (i == 0 && j == n - 1)) continue;  // neighbours share a point
            if (ProperCrossing(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n], at)) {
                *ei = i;
                *ej = j;
                return true;
            }
        }
    }
    return false;
}

// Cuts a loop at a crossing into the two loops either side of it, recursively.
void SplitAtCrossings(const Poly& loop, std::vector<Poly>& out, int& budget) {
    size_t i = 0, j = 0;
    Vector2 x;
    // The budget is shared by the whole recursion and limits the total number of cuts. Once it is
    // spent, loops are passed on with whatever crossings they still have.
    if (budget <= 0 || !FindCrossing(loop, &i, &j, &x)) {
        out.push_back(loop);
        return;
    }
    --budget;
    size_t n = loop.size();
    // Both loops start at the crossing point and keep the outline's direction. For edges 1 and 4
    // of a six-corner loop, a becomes x, 2, 3, 4 and b becomes x, 5, 0, 1.
    Poly a{x}, b{x};
    for (size_t k = i + 1; k <= j; ++k) a.push_back(loop[k]);
    for (size_t k = j + 1; k <= i + n; ++k) b.push_back(loop[k % n]);
    SplitAtCrossings(a, out, budget);
    SplitAtCrossings(b, out, budget);
}

// Expects a, b, c counter-clockwise, which isEar makes sure of before it asks.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    // Points on the border count as inside: an ear touching another part is not clipped.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

using Tri = std::array<int, 3>;

// Ear clipping of a counter-clockwise loop. Only reflex corners can lie inside an ear, so only
// they are tested. When no ear can be found (touching or leftover crossing edges), the most
// convex corner is clipped anyway, so the loop always shrinks and only triangles of positive
// area come out.
std::vector<Tri> EarClip(const Poly& p) {
    int n = static_cast<int>(p.size());
    std::vector<Tri> tris;
    if (n < 3) return tris;
    tris.reserve(static_cast<size_t>(n - 2));
    auto at = [](int i) { return static_cast<size_t>(i); };
    // The remaining corners form a linked ring, so clipping one only relinks its neighbours and
    // the indices into p stay valid.
    std::vector<int> prev(at(n)), next(at(n));
    std::vector<char> alive(at(n), 1), reflex(at(n), 0);
    for (int i = 0; i < n; ++i) {
        prev[at(i)] = (i + n - 1) % n;
        next[at(i)] = (i + 1) % n;
    }
    auto P = [&](int i) { return p[at(i)]; };
    auto turn = [&](int i) { return Cross(P(prev[at(i)]), P(i), P(next[at(i)])); };
    // Reflex corners bucketed in a grid about two edges wide, so an ear only looks near itself.
    float minX = p[0].x, maxX = minX, minY = p[0].y, maxY = minY;
    double perimeter = 0;
    for (int i = 0; i < n; ++i) {
        Vector2 q = P(i);
        minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
        perimeter += Length(q, P(next[at(i)]));
    }
    // The tiny minimum keeps the cell size above zero even for an outline without extent.
    double width = std::max(1e-30, static_cast<double>(maxX) - minX), height = std::max(1e-30, static_cast<double>(maxY) - minY);
    // Twice the mean edge length, but no less than 1/256 of the longer side; the loop below then
    // enlarges it until the number of cells is in proportion to n. A unit square has perimeter 4
    // and n = 4, so the cell is 2 and one cell covers it all.
    double cell = std::max(2.0 * perimeter / n, std::max(width, height) / 256.0);
    auto cellsAlong = [&](double extent) { return std::max(1, static_cast<int>(std::ceil(extent / cell))); };
    while (static_cast<double>(cellsAlong(width)) * cellsAlong(height) > 4.0 * n + 16) cell *= 1.5;
    int cols = cellsAlong(width), rows = cellsAlong(height);
    // The largest coordinate can fall exactly on the far edge, one past the last cell, so the
    // result is clamped.
    auto col = [&](float x) { return std::clamp(static_cast<int>((x - minX) / cell), 0, cols - 1); };
    auto row = [&](float y) { return std::clamp(static_cast<int>((y - minY) / cell), 0, rows - 1); };
    std::vector<std::vector<int>> grid(static_cast<size_t>(cols) * static_cast<size_t>(rows));
    auto bucket = [&](int i) { grid[static_cast<size_t>(row(P(i).y)) * static_cast<size_t>(cols) + static_cast<size_t>(col(P(i).x))].push_back(i); };
    // Flat corners are listed with the reflex ones, since a point on an ear's border blocks it
    // too.
    for (int i = 0; i < n; ++i)
        if (turn(i) <= 0) {
            reflex[at(i)] = 1;
            bucket(i);
        }
    // An ear is a strictly convex corner whose triangle holds no other live reflex corner. Only
    // the cells under the triangle's bounding box are searched.
    auto isEar = [&](int v) {
        int a = prev[at(v)], c = next[at(v)];
        Vector2 pa = P(a), pv = P(v), pc = P(c);
        if (Cross(pa, pv, pc) <= 0) return false;
        float loX = std::min({pa.x, pv.x, pc.x}), hiX = std::max({pa.x, pv.x, pc.x});
        float loY = std::min({pa.y, pv.y, pc.y}), hiY = std::max({pa.y, pv.y, pc.y});
        for (int r = row(loY), r1 = row(hiY); r <= r1; ++r)
            for (int cc = col(loX), c1 = col(hiX); cc <= c1; ++cc)
                for (int k : grid[static_cast<size_t>(r) * static_cast<size_t>(cols) + static_cast<size_t>(cc)]) {
                    // Grid entries are never removed, so corners that were clipped or have become
                    // convex are filtered out here by their flags.
                    if (!alive[at(k)] || !reflex[at(k)] || k == a || k == v || k == c) continue;
                    Vector2 q = P(k);
                    if (q.x < loX || q.x > hiX || q.y < loY || q.y > hiY) continue;
                    // A loop may touch itself, giving separate corners at one position. Under the
                    // border rule such a twin would count as inside and block the ear.
                    if (q == pa || q == pv || q == pc) continue;
                    if (InTriangle(q, pa, pv, pc)) return false;
                }
        return true;
    };
    auto refresh = [&](int i) {
        bool r = turn(i) <= 0;
        // A corner that turns convex and later reflex again is listed twice, which merely repeats
        // a test.
        if (r && !reflex[at(i)]) bucket(i);
        reflex[at(i)] = r ? 1 : 0;
    };
    auto clip = [&](int v) {
        int a = prev[at(v)], c = next[at(v)];
        tris.push_back({a, v, c});
        next[at(a)] = c;
        prev[at(c)] = a;
        alive[at(v)] = 0;
        // Only these two corners got a new neighbour, so no other turn can have changed.
        refresh(a);
        refresh(c);
    };
    int remaining = n;
    int v = 0;
    while (remaining > 3) {
        bool clipped = false;
        for (int step = 0; step < remaining; ++step, v = next[at(v)]) {
            if (isEar(v)) {
                int back = prev[at(v)];
                clip(v);
                // The clipped corner has left the ring, so the scan resumes from a live one: the
                // corner before it, whose turn has just changed.
                v = back;
                clipped = true;
                break;
            }
        }
        if (!clipped) {
            int best = -1;
            double bestCross = 0;
            int k = v;
            for (int step = 0; step < remaining; ++step, k = next[at(k)]) {
                double cr = turn(k);
                if (cr > bestCross) {
                    bestCross = cr;
                    best = k;
                }
            }
            // Returning here leaves fewer than n - 2 triangles, so callers must not count on that
            // number.
            if (best < 0) return tris;  // nothing convex is left: the rest has no area
            v = prev[at(best)];
            clip(best);
        }
        --remaining;
    }
    // The last three corners skip the ear test and are dropped if they enclose no positive area.
    if (turn(v) > 0) tris.push_back({prev[at(v)], v, next[at(v)]});
    return tris;
}

// The corner a -> b -> c is convex or flat (within the flatness tolerance); no square roots.
bool ConvexTurn(Vector2 a, Vector2 b, Vector2 c) {
    double cr = Cross(a, b, c);
    if (cr >= 0) return true;
    double ux = static_cast<double>(b.x) - a.x, uy = static_cast<double>(b.y) - a.y;
    double vx = static_cast<double>(c.x) - b.x, vy = static_cast<double>(c.y) - b.y;
    // The flatness test of IsFlat with both sides squared. Only clockwise turns get this far, so
    // it lets through those whose sine is at most kFlatSine in size.
    return cr * cr <= kFlatSine * kFlatSine * (ux * ux + uy * uy) * (vx * vx + vy * vy);
}

// Greedy merging of triangles across shared edges (Hertel-Mehlhorn), keeping pieces convex and
// within the vertex limit.
std::vector<std::vector<int>> MergeTriangles(const Poly& p, const std::vector<Tri>& tris) {
    constexpr int kMax = PolygonDecomposition::kMaxPieceVertices;
    struct Piece {
        std::array<int, kMax> v{};
        int n = 0;
        bool alive = true;
        int Find(int x) const {
            for (int k = 0; k < n; ++k)
                if (v[static_cast<size_t>(k)] == x) return k;
            return -1;
        }
        // Adding n after the first modulo lets negative positions wrap: with n = 4, At(-1) reads
        // entry 3.
        int At(int k) const { return v[static_cast<size_t>(((k % n) + n) % n)]; }
    };
    if (tris.empty()) return {};
    std::vector<Piece> pieces(tris.size());
    // Directed edges by their start vertex (a flat table): the far end and the owning piece.
    size_t nv = p.size();
    // Counts per start vertex become offsets through running sums: counts of 2, 1 and 3 give 0, 2,
    // 3, 6. The edges leaving vertex a then fill slots start[a] up to, but not including, start[a
    // + 1].
    std::vector<int> start(nv + 1, 0);
    for (const Tri& t : tris)
        for (int k = 0; k < 3; ++k) ++start[static_cast<size_t>(t[static_cast<size_t>(k)]) + 1];
    for (size_t i = 0; i < nv; ++i) start[i + 1] += start[i];
    std::vector<int> fill(start.begin(), start.end() - 1);
    std::vector<int> target(tris.size() * 3, -1), owner(tris.size() * 3, -1);
    for (size_t i = 0; i < tris.size(); ++i) {
        Piece& piece = pieces[i];
        piece.n = 3;
        for (size_t k = 0; k < 3; ++k) {
            piece.v[k] = tris[i][k];
            size_t slot = static_cast<size_t>(fill[static_cast<size_t>(tris[i][k])]++);
            target[slot] = tris[i][(k + 1) % 3];
            owner[slot] = static_cast<int>(i);
        }
    }
    auto edgeSlot = [&](int a, int b) -> int {
        for (int s = start[static_cast<size_t>(a)]; s < start[static_cast<size_t>(a) + 1]; ++s)
            if (target[static_cast<size_t>(s)] == b) return s;
        return -1;
    };
    auto pt = [&](int i) { return p[static_cast<size_t>(i)]; };
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].alive) continue;
        bool merged = true;
        // A merge gives the piece new edges, so its edges are scanned again from the first until
        // no neighbour fits.
        while (merged) {
            merged = false;
            Piece& P = pieces[i];
            for (int e = 0; e < P.n && !merged; ++e) {
                int a = P.At(e), b = P.At(e + 1);
                // All pieces run counter-clockwise, so a neighbour holds the shared edge in the
                // opposite direction, from b to a. Without such a slot there is nothing to merge
                // across this edge.
                int slot = edgeSlot(b, a);
                if (slot < 0) continue;
                size_t j = static_cast<size_t>(owner[static_cast<size_t>(slot)]);
                if (j == i || !pieces[j].alive) continue;
                const Piece& Q = pieces[j];
                // The two shared corners are in both pieces and count once after merging: two
                // triangles give 3 + 3 - 2 = 4.
                if (P.n + Q.n - 2 > kMax) continue;
                int qa = Q.Find(a);
                // Merging relies on b coming directly before a in Q, so that is confirmed on Q's
                // present corners.
                if (qa < 0 || Q.At(qa - 1) != b) continue;
                // The two corners the merge changes: at a and at b.
                if (!ConvexTurn(pt(P.At(e - 1)), pt(a), pt(Q.At(qa + 1)))) continue;
                if (!ConvexTurn(pt(Q.At(qa - 2)), pt(b), pt(P.At(e + 2)))) continue;
                Piece M;
                // P goes in whole, starting at b and ending at a, followed by Q's corners strictly
                // between a and b. For P = 0, 1, 2 and Q = 0, 2, 3, the shared edge has a = 2 and
                // b = 0, and M becomes 0, 1, 2, 3.
                for (int k = 0; k < P.n; ++k) M.v[static_cast<size_t>(M.n++)] = P.At(e + 1 + k);  // b .. a
                for (int k = 1; k + 1 < Q.n; ++k) M.v[static_cast<size_t>(M.n++)] = Q.At(qa + k);
                // Q's edges pass to piece i, so that later lookups from other pieces find the
                // merged piece instead of the dead one. Without this, the alive test would turn
                // those merges down.
                for (int k = 0; k < Q.n; ++k) {
                    int s = edgeSlot(Q.At(k), Q.At(k + 1));
                    if (s >= 0 && owner[static_cast<size_t>(s)] == static_cast<int>(j)) owner[static_cast<size_t>(s)] = static_cast<int>(i);
                }
                pieces[j].alive = false;
                P = M;
                merged = true;
            }
        }
    }
    std::vector<std::vector<int>> out;
    for (const Piece& piece : pieces)
        if (piece.alive) out.emplace_back(piece.v.begin(), piece.v.begin() + piece.n);
    return out;
}

// Needs a counter-clockwise loop. Turn signs alone can't tell a convex loop from one that winds
// round twice, such as a pentagram, which is why DecomposeLoop also requires `simple`.
bool IsConvex(const Poly& p) {
    size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) < 0) return false;
    return true;
}

void FanSplit(const Poly& p, std::vector<Poly>& out) {
    const size_t limit = PolygonDecomposition::kMaxPieceVertices;
    if (p.size() <= limit) {
        out.push_back(p);
        return;
    }
    // Every fan piece starts at p[0], and consecutive ones share the corner where one ends and the
    // next begins. With a limit of 8 and ten corners, the pieces are 0 to 7, then 0, 7, 8, 9.
    for (size_t k = 1; k + 1 < p.size(); k += limit - 2) {
        Poly piece{p[0]};
        for (size_t m = k; m < std::min(p.size(), k + limit - 1); ++m) piece.push_back(p[m]);
        out.push_back(std::move(piece));
    }
}

// One simple (or given-up-on) loop: orient, then keep, fan or ear clip and merge.
void DecomposeLoop(Poly loop, double minArea, bool simple, std::vector<Poly>& out) {
    // A loop cut at a crossing has gained a point that may lie on top of a corner or form a flat
    // turn, so it is cleaned again.
    Clean(loop);
    if (loop.size() < 3) return;
    double area = PolygonDecomposition::SignedArea(loop);
    if (std::fabs(area) <= minArea) return;
    // The convexity test, ear clipping and merging all take a positive turn as convex, so a
    // clockwise loop is reversed first.
    if (area < 0) std::reverse(loop.begin(), loop.end());
    if (simple && IsConvex(loop)) {
        FanSplit(loop, out);
        return;
    }
    std::vector<Tri> tris = EarClip(loop);
    for (const auto& piece : MergeTriangles(loop, tris)) {
        Poly poly;
        poly.reserve(piece.size());
        for (int idx : piece) poly.push_back(loop[static_cast<size_t>(idx)]);
        out.push_back(std::move(poly));
    }
}

}  // namespace

double PolygonDecomposition::SignedArea(const std::vector<Vector2>& p) {
    double sum = 0;
    for (size_t i = 0, n = p.size(); i < n; ++i) {
        Vector2 a = p[i], b = p[(i + 1) % n];
        // Shoelace sum, positive for counter-clockwise outlines: the unit square from (0,0) adds
        // 0, 1, 1 and 0, and half of that is 1. An empty outline gives 0.
        sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    return sum * 0.5;
}

PolygonDecomposition::Result PolygonDecomposition::Decompose(const std::vector<Vector2>& outline) {
    Result r;
    // This must come first, because NaN makes comparisons false and would slip through the
    // distance and crossing tests.
    for (Vector2 v : outline)
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) {
            r.status = Status::NotFinite;
            return r;
        }
    Poly p = outline;
    Clean(p);
    if (p.size() < 3) {
        r.status = Status::TooFewPoints;
        return r;
    }
    double extent = Extent(p);
    // Relative to the whole outline, so slivers cut off at a crossing are judged by the full
    // shape: an extent of 10 drops loops of area 0.0000001 or less.
    double minArea = extent * extent * 1e-9;
    size_t i = 0, j = 0;
    Vector2 x;
    if (!FindCrossing(p, &i, &j, &x)) {
        DecomposeLoop(std::move(p), minArea, true, r.pieces);
    } else {
        // The loops of a crossing outline may cancel out in its signed area (a bow tie): each is filled on its own.
        r.selfCrossing = true;
        std::vector<Poly> loops;
        // Each cut adds one loop, so at most 65 come out.
        int budget = 64;
        SplitAtCrossings(p, loops, budget);
        for (auto& loop : loops) {
            // Budget left over proves that each loop was passed on because no crossing was found.
            // At zero that is unknown, so every loop is searched again before it may take the
            // convex shortcut.
            bool simple = budget > 0 || !FindCrossing(loop, &i, &j, &x);
            DecomposeLoop(std::move(loop), minArea, simple, r.pieces);
        }
    }
    if (r.pieces.empty()) r.status = Status::NoArea;
    return r;
}

}  // namespace engine
