#pragma once
// The points of a query grid in metres and the nearest collider found so far at each, as
// shapes are offered to it one by one: the common part of the world's grid query
// (Physics2D::OverlapGrid) and of the same query over shapes outside the world
// (DetachedShapes2D). Nearest-first is Physics2D's order (lowest z, then the newest collider),
// which does not depend on the order the shapes come in. Adapter-internal: Box2D types.
#include <box2d/box2d.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Collider2D;

// The half size of a point query's box, in metres.
inline constexpr float kPointQueryExtent = 1e-4f;

// Whether c, at depth z, comes before `best` (at bestZ) in the nearest-first order.
bool NearerCollider(const Collider2D* c, float z, const Collider2D* best, float bestZ);

class PointGrid2D {
public:
    // Points (xs[c], ys[r]) in world units; those that are not numbers are never answered.
    // False when no point is left.
    bool Build(const float* xs, size_t columns, const float* ys, size_t rows);
    // Around every point, in metres, with the margin point queries use.
    b2AABB Bounds() const;
    // Answers go to out[r * columns + c]; what it holds already counts as found.
    void Begin(Collider2D** out);
    // Each point the shape (placed by xf; its child `child`) holds gets c when c is nearer than
    // what the point has. `z` is c's depth, looked up when first needed (NaN until then).
    void Offer(Collider2D* c, float& z, const b2Shape& shape, const b2Transform& xf, int child);

private:
    // One axis: the finite coordinates in metres, sorted, each with its index.
    class Axis {
    public:
        void Build(const float* units, size_t n);
        // The entries with lo <= coordinate <= hi.
        std::pair<size_t, size_t> Within(float lo, float hi) const;
        float Metres(size_t k) const { return at_[k].first; }
        uint32_t Index(size_t k) const { return at_[k].second; }
        bool Empty() const { return at_.empty(); }
        float Lowest() const { return at_.front().first; }
        float Highest() const { return at_.back().first; }

    private:
        std::vector<std::pair<float, uint32_t>> at_;
    };

    Axis across_, down_;
    std::vector<float> xs_, ys_;  // what the axes were built from
    size_t columns_ = 0, rows_ = 0;
    Collider2D** out_ = nullptr;
    std::vector<float> bestZ_;  // NaN: not looked up yet
};

}  // namespace engine
