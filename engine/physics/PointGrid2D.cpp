/*
 * Finds the nearest collider at every point of a grid by testing shapes one at a time against only
 * the points their bounds can reach. Build turns the coordinates into two sorted metre axes, Begin
 * attaches the caller's answer array and resets the depth cache, and Offer then updates both, cell
 * by cell. Begin sizes the cache from the last Build, so it has to follow it, and the answer array
 * must outlive the Offer calls.
 */
#include "engine/physics/PointGrid2D.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/Transform.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"

namespace engine {

namespace {
constexpr float kMinQueryExtent = kPointQueryExtent;
constexpr float kUnknown = std::numeric_limits<float>::quiet_NaN();
}  // namespace

bool NearerCollider(const Collider2D* c, float z, const Collider2D* best, float bestZ) {
    // A tie in depth goes to the higher order(), and that is where `best` is dereferenced, so it
    // must not be null.
    return z < bestZ || (z == bestZ && c->order() > best->order());
}

void PointGrid2D::Axis::Build(const float* units, size_t n) {
    at_.clear();
    // Skipped coordinates still advance i, so a stored index matches the caller's row or column.
    for (size_t i = 0; i < n; ++i)
        if (std::isfinite(units[i])) at_.push_back({units[i] * PhysicsUnits::kMetresPerUnit, static_cast<uint32_t>(i)});
    std::sort(at_.begin(), at_.end());
}

std::pair<size_t, size_t> PointGrid2D::Axis::Within(float lo, float hi) const {
    auto first = std::lower_bound(at_.begin(), at_.end(), std::pair<float, uint32_t>{lo, 0});
    // Pairs compare by coordinate first, so pairing hi with the largest index keeps every
    // duplicate of hi inside the range.
    auto last = std::upper_bound(first, at_.end(), std::pair<float, uint32_t>{hi, UINT32_MAX});
    return {static_cast<size_t>(first - at_.begin()), static_cast<size_t>(last - at_.begin())};
}

bool PointGrid2D::Build(const float* xs, size_t columns, const float* ys, size_t rows) {
    // The same grid is often asked again and again (a model sampled after another): its axes
    // are kept while the coordinates stay the same, bit for bit.
    auto same = [](const std::vector<float>& kept, const float* now, size_t n) {
        return kept.size() == n && (n == 0 || std::memcmp(kept.data(), now, n * sizeof(float)) == 0);
    };
    if (!same(xs_, xs, columns) || !same(ys_, ys, rows)) {
        xs_.assign(xs, xs + columns);
        ys_.assign(ys, ys + rows);
        across_.Build(xs, columns);
        down_.Build(ys, rows);
    }
    columns_ = columns;
    rows_ = rows;
    return !across_.Empty() && !down_.Empty();
}

b2AABB PointGrid2D::Bounds() const {
    const b2Vec2 margin(kMinQueryExtent, kMinQueryExtent);
    b2AABB box;
    box.lowerBound = b2Vec2(across_.Lowest(), down_.Lowest()) - margin;
    box.upperBound = b2Vec2(across_.Highest(), down_.Highest()) + margin;
    return box;
}

void PointGrid2D::Begin(Collider2D** out) {
    out_ = out;
    // Depths are asked only where two colliders share a point, each once per collider and cell.
    bestZ_.assign(columns_ * rows_, kUnknown);
}

void PointGrid2D::Offer(Collider2D* c, float& z, const b2Shape& shape, const b2Transform& xf, int child) {
    // The shape's own bounds: any point it holds lies within them.
    b2AABB box;
    shape.ComputeAABB(&box, xf, child);
    const auto [c0, c1] = across_.Within(box.lowerBound.x - kMinQueryExtent, box.upperBound.x + kMinQueryExtent);
    if (c0 == c1) return;
    const auto [r0, r1] = down_.Within(box.lowerBound.y - kMinQueryExtent, box.upperBound.y + kMinQueryExtent);
    for (size_t r = r0; r < r1; ++r) {
        for (size_t k = c0; k < c1; ++k) {
            // Index undoes the sorting: with 4 columns, the caller's row 2 and column 1 give cell
            // 9.
            const size_t cell = down_.Index(r) * columns_ + across_.Index(k);
            Collider2D*& best = out_[cell];
            // A collider may offer several shapes; a point it already holds needs no second
            // containment test.
            if (best == c || !Box2DShapes::Contains(shape, xf, b2Vec2(across_.Metres(k), down_.Metres(r)))) continue;
            if (!best) {
                best = c;
                bestZ_[cell] = z;
                continue;
            }
            // An answer the caller put in beforehand has an unknown depth as well, so either side
            // may need the lookup.
            if (std::isnan(z)) z = c->transform()->position().z;
            if (std::isnan(bestZ_[cell])) bestZ_[cell] = best->transform()->position().z;
            if (NearerCollider(c, z, best, bestZ_[cell])) {
                best = c;
                bestZ_[cell] = z;
            }
        }
    }
}

}  // namespace engine
