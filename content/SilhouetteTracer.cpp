/*
 * Finds one outline around overlapping polygons by drawing them onto a shared grid and walking
 * round the filled cells. Trace sizes the grid, fills and grows it, then makes up to two attempts
 * on copies: one that opens large holes to the outside and, if that gives no short simple outline,
 * one that fills them. In each attempt the repairs must come before TraceBoundary, which needs one
 * piece without holes or corner-only contacts. The loop is then simplified with rising tolerances
 * until it is short enough and passes IsSimple. Work between the fill and the last step is in cell
 * units, and only the chosen outline is turned back into model units.
 */
#include "content/SilhouetteTracer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "engine/Log.h"

using engine::Vector2;

namespace {

// A raster too large means the input is far outside any weapon's size: coarsen instead of
// allocating without bound.
constexpr long kMaxCells = 4'000'000;
constexpr float kTolerances[] = {2.5f, 3.5f, 5.0f, 6.5f, 8.0f, 10.0f, 12.0f, 15.0f, 18.0f, 22.0f, 27.0f};

// Row-major raster with one byte per cell, 0 for empty and 1 for filled. Reads outside it give
// empty and writes outside it are dropped, so neighbour tests and wide cuts need no bounds checks
// of their own.
struct Grid {
    int w = 0, h = 0;
    std::vector<uint8_t> cells;
    Grid(int w_, int h_) : w(w_), h(h_), cells(static_cast<size_t>(w_) * h_, 0) {}
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    bool At(int x, int y) const { return In(x, y) && cells[Index(x, y)] != 0; }
    void Set(int x, int y, bool v) {
        if (In(x, y)) cells[Index(x, y)] = v ? 1 : 0;
    }
    size_t Index(int x, int y) const { return static_cast<size_t>(y) * w + x; }
};

// Directions right, left, up and down, with kDx and kDy read as pairs. Swapping the two components
// gives the perpendicular, which ResolveHoles uses to widen a cut.
constexpr int kDx[4] = {1, -1, 0, 0};
constexpr int kDy[4] = {0, 0, 1, -1};

// Even-odd scanline fill that samples each row at its cell centres. It only sets cells, so calling
// it once per polygon on the same grid builds their union.
void Rasterise(Grid& g, const std::vector<Vector2>& poly, float ox, float oy, float cell) {
    std::vector<float> xs;
    for (int j = 0; j < g.h; ++j) {
        float yc = oy + (j + 0.5f) * cell;
        xs.clear();
        for (size_t k = 0; k < poly.size(); ++k) {
            Vector2 a = poly[k], b = poly[(k + 1) % poly.size()];
            // The <= on one side only makes a corner lying exactly on the scanline count as below
            // it, so a closed polygon gives an even number of crossings. A horizontal edge fails
            // the test, which also keeps the division away from zero.
            if ((a.y <= yc) != (b.y <= yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2) {
            // Rounds to the first cell whose centre is at or right of the crossing. With ox 0 and
            // cell 4, crossings at 5 and 14 give i0 = 1 and i1 = 3, so cells 1 and 2 with centres
            // 6 and 10 are filled and the one centred on 14 is not.
            int i0 = static_cast<int>(std::ceil((xs[k] - ox) / cell - 0.5f));
            int i1 = static_cast<int>(std::ceil((xs[k + 1] - ox) / cell - 0.5f));
            for (int i = std::max(i0, 0); i < std::min(i1, g.w); ++i) g.Set(i, j, true);
        }
    }
}

// 3 x 3 dilation, done as a row pass and a column pass. The margin keeps the edge cells empty.
void Grow(Grid& g, int steps) {
    const int w = g.w;
    std::vector<uint8_t> rows(g.cells.size(), 0);
    // One step turns a lone cell into a 3 x 3 block, n steps into a block 2n + 1 wide. The row
    // pass writes to a separate buffer and the column pass reads only that buffer, so neither sees
    // cells grown in its own pass.
    for (int s = 0; s < steps; ++s) {
        const uint8_t* c = g.cells.data();
        for (int y = 0; y < g.h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                rows[i] = c[i - 1] | c[i] | c[i + 1];
            }
        for (int y = 1; y + 1 < g.h; ++y)
            for (int x = 0; x < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                g.cells[i] = rows[i - w] | rows[i] | rows[i + w];
            }
    }
}

// Two cells touching only at a corner would make the traced boundary visit that corner twice.
void FillPinches(Grid& g) {
    const int w = g.w;
    uint8_t* c = g.cells.data();
    bool changed = true;
    // Filling one cell can create a new corner contact in a block already scanned, hence the
    // repeat. Cells are only ever set here, so the loop must end.
    while (changed) {
        changed = false;
        for (int y = 0; y + 1 < g.h; ++y)
            for (int x = 0; x + 1 < w; ++x) {
                size_t i = static_cast<size_t>(y) * w + x;
                uint8_t a = c[i], b = c[i + 1], l = c[i + w], d = c[i + w + 1];
                if (a && d && !b && !l) {
                    c[i + 1] = 1;
                    changed = true;
                } else if (b && l && !a && !d) {
                    c[i] = 1;
                    changed = true;
                }
            }
    }
}

// 4-connected labels of the cells whose value equals `value`; returns the component count.
int Label(const Grid& g, bool value, std::vector<int>& label) {
    const int w = g.w, h = g.h;
    const uint8_t want = value ? 1 : 0;
    label.assign(g.cells.size(), -1);
    int* lab = label.data();
    const uint8_t* c = g.cells.data();
    std::vector<int> stackStore(g.cells.size());  // each cell is pushed at most once
    int* stack = stackStore.data();
    int count = 0;
    for (int start = 0; start < w * h; ++start) {
        if (c[start] != want || lab[start] >= 0) continue;
        // The label is written when a cell is pushed, not when it is popped; this is what keeps
        // the stack within its fixed size.
        lab[start] = count;
        int top = 0;
        stack[top++] = start;
        while (top > 0) {
            int i = stack[--top];
            int x = i % w, y = i / w;
            // Neighbours past the edge become -1. Without the x tests, i + 1 at the end of a row
            // would wrongly join it to the start of the next.
            const int next[4] = {x + 1 < w ? i + 1 : -1, x > 0 ? i - 1 : -1, y + 1 < h ? i + w : -1, y > 0 ? i - w : -1};
            for (int j : next)
                if (j >= 0 && c[j] == want && lab[j] < 0) {
                    lab[j] = count;
                    stack[top++] = j;
                }
        }
        ++count;
    }
    return count;
}

void KeepLargestPiece(Grid& g) {
    std::vector<int> label;
    int n = Label(g, true, label);
    if (n <= 1) return;
    std::vector<int> size(n, 0);
    for (int l : label)
        if (l >= 0) ++size[l];
    // On a tie max_element returns the first, so the piece met earliest in scan order stays.
    int best = static_cast<int>(std::max_element(size.begin(), size.end()) - size.begin());
    engine::Log::Warning("SilhouetteTracer: " + std::to_string(n - 1) + " detached piece(s) left out of the outline");
    for (size_t i = 0; i < label.size(); ++i)
        if (label[i] >= 0 && label[i] != best) g.cells[i] = 0;
}

// Fills small holes and, when `keepLarge`, opens each large one to the outside with a straight
// cut across the thinnest wall, so the outline can run around it.
void ResolveHoles(Grid& g, float cellArea, const SilhouetteTracer::Options& o, bool keepLarge) {
    std::vector<int> label;
    int n = Label(g, false, label);
    if (n <= 1) return;
    int outside = label[0];  // the margin guarantees cell 0 is outside
    std::vector<int> size(n, 0);
    for (int l : label)
        if (l >= 0) ++size[l];
    for (int hole = 0; hole < n; ++hole) {
        if (hole == outside) continue;
        // The size is compared in square model units. With a cell of 4 each cell counts 16, so at
        // the default 2500 a hole of 157 cells is kept and one of 156 is filled.
        bool keep = keepLarge && size[hole] * cellArea >= o.minHoleArea;
        if (!keep) {
            for (size_t i = 0; i < label.size(); ++i)
                if (label[i] == hole) g.cells[i] = 1;
            continue;
        }
        int bestCost = -1, bx = 0, by = 0, bd = 0;
        for (int y = 0; y < g.h; ++y)
            for (int x = 0; x < g.w; ++x) {
                if (label[g.Index(x, y)] != hole) continue;
                for (int d = 0; d < 4; ++d) {
                    int cost = 0;
                    // Walks straight from a hole cell and counts the filled cells up to the next
                    // empty one. The walk counts only if that cell belongs to the outside; ending
                    // in this hole, another hole or off the grid rejects it. Labels are not
                    // refreshed, so a cell opened by an earlier cut still has -1 and is rejected
                    // too.
                    for (int k = 1;; ++k) {
                        int px = x + kDx[d] * k, py = y + kDy[d] * k;
                        if (!g.In(px, py)) {
                            cost = -1;
                            break;
                        }
                        if (g.At(px, py)) {
                            ++cost;
                            continue;
                        }
                        if (label[g.Index(px, py)] != outside) cost = -1;
                        break;
                    }
                    if (cost > 0 && (bestCost < 0 || cost < bestCost)) {
                        bestCost = cost;
                        bx = x;
                        by = y;
                        bd = d;
                    }
                }
            }
        // No straight line reaches the outside from this hole, so it is filled after all.
        if (bestCost < 0) {
            for (size_t i = 0; i < label.size(); ++i)
                if (label[i] == hole) g.cells[i] = 1;
            continue;
        }
        // Spreads the width around the centre line: 3 cells give offsets -1 to 1, and 4 cells give
        // -2 to 1.
        int half = o.channelCells / 2;
        for (int k = 1; k <= bestCost; ++k)
            for (int s = -half; s <= o.channelCells - 1 - half; ++s)
                g.Set(bx + kDx[bd] * k + kDy[bd] * s, by + kDy[bd] * k + kDx[bd] * s, false);
    }
}

// The margin around the shape is always one empty component, so a second one must be enclosed.
bool HasHoles(const Grid& g) {
    std::vector<int> label;
    return Label(g, false, label) > 1;
}

// Boundary of a connected, hole-free, pinch-free raster: one closed loop on the cell corners,
// cells on its left, so it runs counter-clockwise.
std::vector<Vector2> TraceBoundary(const Grid& g) {
    int vw = g.w + 1;
    // One outgoing edge per grid corner, w + 1 by h + 1 of them. A corner-only contact would need
    // two edges from the same corner and the second would overwrite the first, which is why
    // FillPinches must run earlier.
    std::vector<int> next(static_cast<size_t>(vw) * (g.h + 1), -1);
    int start = -1, edges = 0;
    auto link = [&](int x0, int y0, int x1, int y1) {
        int v = y0 * vw + x0;
        next[v] = y1 * vw + x1;
        if (start < 0) start = v;
        ++edges;
    };
    for (int y = 0; y < g.h; ++y)
        for (int x = 0; x < g.w; ++x) {
            if (!g.At(x, y)) continue;
            if (!g.At(x, y - 1)) link(x, y, x + 1, y);
            if (!g.At(x + 1, y)) link(x + 1, y, x + 1, y + 1);
            if (!g.At(x, y + 1)) link(x + 1, y + 1, x, y + 1);
            if (!g.At(x - 1, y)) link(x, y + 1, x, y);
        }
    std::vector<Vector2> loop;
    if (start < 0) return loop;
    int v = start, walked = 0;
    // The bound on walked stops a damaged chain from looping forever; a sound one returns to its
    // start after using each edge once.
    do {
        loop.push_back({static_cast<float>(v % vw), static_cast<float>(v / vw)});
        v = next[v];
        ++walked;
    } while (v >= 0 && v != start && walked <= edges);
    if (v != start || walked != edges) engine::Log::Warning("SilhouetteTracer: boundary is not a single loop");
    // Keep only the corners.
    std::vector<Vector2> corners;
    size_t n = loop.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 a = loop[(i + n - 1) % n], b = loop[i], c = loop[(i + 1) % n];
        // The steps are one cell long, so the cross product is zero on a straight run and nonzero
        // only at a turn.
        if (Vector2::Cross(b - a, c - b) != 0.0f) corners.push_back(b);
    }
    return corners;
}

// Clamping t measures to the nearest end when the projection falls outside the segment. A
// zero-length segment is treated as the point a.
float SegmentDistance(Vector2 p, Vector2 a, Vector2 b) {
    Vector2 ab = b - a;
    float len2 = ab.sqrMagnitude();
    float t = len2 > 0.0f ? std::clamp(Vector2::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return (p - (a + ab * t)).magnitude();
}

// Douglas-Peucker simplification for a closed loop, with an explicit stack in place of recursion.
// The loop is split at its leftmost point and the point farthest from it, and both are always
// kept. The result can shrink to those two points, so callers must check for at least three.
std::vector<Vector2> SimplifyClosed(const std::vector<Vector2>& p, float tol) {
    size_t n = p.size();
    if (n < 4) return p;
    size_t i0 = 0;
    for (size_t i = 1; i < n; ++i)
        if (p[i].x < p[i0].x || (p[i].x == p[i0].x && p[i].y < p[i0].y)) i0 = i;
    size_t i1 = i0;
    float far = -1.0f;
    for (size_t i = 0; i < n; ++i) {
        float d = (p[i] - p[i0]).sqrMagnitude();
        if (d > far) {
            far = d;
            i1 = i;
        }
    }
    std::vector<bool> keep(n, false);
    keep[i0] = keep[i1] = true;
    // Indices are unwrapped (b may pass n) so each chain runs forward.
    size_t b0 = i1 > i0 ? i1 : i1 + n;
    // With n = 10, i0 = 7 and i1 = 2, b0 becomes 12 and the chains are 7 to 12 and 12 to 17, read
    // modulo n.
    std::vector<std::pair<size_t, size_t>> stack = {{i0, b0}, {b0, i0 + n}};
    while (!stack.empty()) {
        auto [a, b] = stack.back();
        stack.pop_back();
        float worst = -1.0f;
        size_t at = a;
        for (size_t k = a + 1; k < b; ++k) {
            float d = SegmentDistance(p[k % n], p[a % n], p[b % n]);
            if (d > worst) {
                worst = d;
                at = k;
            }
        }
        if (worst > tol) {
            keep[at % n] = true;
            stack.push_back({a, at});
            stack.push_back({at, b});
        }
    }
    std::vector<Vector2> out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(p[i]);
    return out;
}

// Touching counts as well as crossing, including an end on the other segment and collinear
// overlap.
bool SegmentsTouch(Vector2 a, Vector2 b, Vector2 c, Vector2 d) {
    auto orient = [](Vector2 p, Vector2 q, Vector2 r) {
        float v = Vector2::Cross(q - p, r - p);
        return (v > 0.0f) - (v < 0.0f);
    };
    auto onSegment = [](Vector2 p, Vector2 q, Vector2 r) {  // r on pq, given collinear
        return std::min(p.x, q.x) <= r.x && r.x <= std::max(p.x, q.x) && std::min(p.y, q.y) <= r.y &&
               r.y <= std::max(p.y, q.y);
    };
    int o1 = orient(a, b, c), o2 = orient(a, b, d), o3 = orient(c, d, a), o4 = orient(c, d, b);
    if (o1 != o2 && o3 != o4) return true;
    return (o1 == 0 && onSegment(a, b, c)) || (o2 == 0 && onSegment(a, b, d)) || (o3 == 0 && onSegment(c, d, a)) ||
           (o4 == 0 && onSegment(c, d, b));
}

}  // namespace

// Shoelace sum, positive for counter-clockwise: the unit square gives 1 and the same square
// reversed gives -1. It adds up in double to limit rounding, and an empty polygon gives 0.
float SilhouetteTracer::SignedArea(const std::vector<Vector2>& polygon) {
    double a = 0.0;
    for (size_t i = 0; i < polygon.size(); ++i) {
        Vector2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
        a += static_cast<double>(p.x) * q.y - static_cast<double>(q.x) * p.y;
    }
    return static_cast<float>(a * 0.5);
}

bool SilhouetteTracer::IsSimple(const std::vector<Vector2>& polygon) {
    size_t n = polygon.size();
    if (n < 3) return false;
    for (size_t i = 0; i < n; ++i) {
        if (!std::isfinite(polygon[i].x) || !std::isfinite(polygon[i].y)) return false;
        if (polygon[i] == polygon[(i + 1) % n]) return false;
    }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j) {
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            Vector2 a = polygon[i], b = polygon[(i + 1) % n], c = polygon[j], d = polygon[(j + 1) % n];
            if (adjacent) {
                // Neighbours share a corner; they must not fold back onto each other.
                Vector2 shared = j == i + 1 ? b : a;
                Vector2 p = j == i + 1 ? a : b, q = j == i + 1 ? d : c;
                // Collinear and pointing the same way from the shared corner means the path
                // doubles back. From (4,0), ends at (0,0) and (2,0) give a dot product of 8 and
                // fail, while (0,0) and (8,0) give -16 and pass as a straight run.
                if (Vector2::Cross(p - shared, q - shared) == 0.0f && Vector2::Dot(p - shared, q - shared) > 0.0f)
                    return false;
                continue;
            }
            if (SegmentsTouch(a, b, c, d)) return false;
        }
    return true;
}

std::vector<Vector2> SilhouetteTracer::Trace(const std::vector<std::vector<Vector2>>& polygons,
                                             const Options& options) {
    Options o = options;
    // Written as a negated comparison so that NaN is replaced by the default as well.
    if (!(o.cellSize > 0.0f) || !std::isfinite(o.cellSize)) o.cellSize = Options{}.cellSize;
    o.growCells = std::max(o.growCells, 0);
    o.channelCells = std::max(o.channelCells, 1);
    o.maxPoints = std::max(o.maxPoints, 3);

    // Holds pointers into the caller's polygons, which are valid for the length of this call.
    std::vector<const std::vector<Vector2>*> usable;
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& poly : polygons) {
        bool ok = poly.size() >= 3 && std::all_of(poly.begin(), poly.end(),
                                                  [](Vector2 p) { return std::isfinite(p.x) && std::isfinite(p.y); });
        if (!ok) {
            engine::Log::Warning("SilhouetteTracer: skipped a polygon with fewer than 3 points or a non-finite point");
            continue;
        }
        usable.push_back(&poly);
        for (Vector2 p : poly) {
            lo = Vector2::Min(lo, p);
            hi = Vector2::Max(hi, p);
        }
    }
    if (usable.empty()) {
        engine::Log::Error("SilhouetteTracer: no usable polygon, outline left empty");
        return {};
    }

    float cell = o.cellSize;
    // Growth uses up growCells of the margin. The rest leaves an empty border, on which Grow, the
    // outside label at cell 0 and the hole test all depend.
    int margin = o.growCells + 2;
    auto cellsFor = [&](float c) {
        long w = static_cast<long>(std::ceil((hi.x - lo.x) / c)) + 2L * margin + 1;
        long h = static_cast<long>(std::ceil((hi.y - lo.y) / c)) + 2L * margin + 1;
        return std::pair<long, long>{w, h};
    };
    auto [cw, ch] = cellsFor(cell);
    if (cw * ch > kMaxCells) {
        // Cell count falls with the square of the cell size, hence the root: 8 million cells give
        // a factor of about 1.43. The extra one per cent allows for rounding up.
        cell *= std::sqrt(static_cast<float>(cw * ch) / kMaxCells) * 1.01f;
        engine::Log::Warning("SilhouetteTracer: shape too large for its cell size, traced coarser");
        std::tie(cw, ch) = cellsFor(cell);
    }
    float ox = std::floor(lo.x / cell) * cell - margin * cell;
    float oy = std::floor(lo.y / cell) * cell - margin * cell;

    Grid base(static_cast<int>(cw), static_cast<int>(ch));
    for (const auto* poly : usable) Rasterise(base, *poly, ox, oy, cell);
    Grow(base, o.growCells);
    if (std::none_of(base.cells.begin(), base.cells.end(), [](uint8_t c) { return c != 0; })) {
        engine::Log::Error("SilhouetteTracer: polygons cover no area, outline left empty");
        return {};
    }

    std::vector<Vector2> best;
    for (bool keepHoles : {true, false}) {
        Grid g = base;
        // Corner contacts are filled first because labelling is 4-connected and would otherwise
        // split such pieces and drop one. Cutting a channel can create new contacts and loose
        // pieces, so both repairs run again afterwards.
        FillPinches(g);
        KeepLargestPiece(g);
        ResolveHoles(g, cell * cell, o, keepHoles);
        FillPinches(g);
        KeepLargestPiece(g);
        while (HasHoles(g)) {  // a cut that the pinch repair closed again
            ResolveHoles(g, cell * cell, o, false);
            FillPinches(g);
        }
        std::vector<Vector2> loop = TraceBoundary(g);
        // The finest simplification that is short enough and still simple; failing that, the
        // shortest simple one.
        std::vector<std::vector<Vector2>> tooLong;
        for (float tol : kTolerances) {
            std::vector<Vector2> s = SimplifyClosed(loop, tol / cell);
            if (s.size() < 3) continue;
            if (static_cast<int>(s.size()) > o.maxPoints) {
                tooLong.push_back(std::move(s));
                continue;
            }
            if (!IsSimple(s)) continue;
            // At this point best is empty or holds an overlong outline from the first attempt, so
            // a short candidate replaces it.
            if (best.empty() || static_cast<int>(best.size()) > o.maxPoints || s.size() < best.size()) best = s;
            break;
        }
        // Walks the overlong candidates from the coarsest back, so the first simple one has the
        // fewest points on offer.
        if (best.empty())
            for (auto it = tooLong.rbegin(); it != tooLong.rend() && best.empty(); ++it)
                if (IsSimple(*it)) best = *it;
        if (!best.empty() && static_cast<int>(best.size()) <= o.maxPoints) break;
    }
    if (best.empty()) {
        engine::Log::Error("SilhouetteTracer: no simple outline found, outline left empty");
        return {};
    }
    if (static_cast<int>(best.size()) > o.maxPoints)
        engine::Log::Warning("SilhouetteTracer: outline keeps " + std::to_string(best.size()) + " points");
    for (Vector2& p : best) p = {ox + p.x * cell, oy + p.y * cell};
    if (SignedArea(best) < 0.0f) std::reverse(best.begin(), best.end());
    return best;
}
