/*
 * Collects coloured polygons into a weapon model and moves, turns or scales all of it about the
 * origin.
 */
#include "content/FlatModel.h"

#include <algorithm>
#include <cmath>

using engine::Vector2;

FlatModel& FlatModel::Add(ShapeKit::Poly points, engine::Color color, float depth) {
    if (!points.empty()) parts.push_back({ShapeKit::Ccw(std::move(points)), color, depth});
    return *this;
}

FlatModel Place(FlatModel m, Vector2 by, float deg) {
    for (auto& part : m.parts) part.points = ShapeKit::Turn(ShapeKit::Move(std::move(part.points), by), deg);
    return m;
}

FlatModel Scaled(FlatModel m, float k) {
    for (auto& part : m.parts)
        for (Vector2& q : part.points) q *= k;
    return m;
}

FlatModel FitToBox(FlatModel m, float w, float h, float minScale, float maxScale) {
    Vector2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
    for (const auto& part : m.parts)
        for (Vector2 q : part.points) {
            lo = Vector2::Min(lo, q);
            hi = Vector2::Max(hi, q);
        }
    Vector2 size = hi - lo;
    // The negated tests also catch NaN. An empty model has size -infinity and comes back unscaled,
    // as does one without width or height.
    if (!(size.x > 0.0f) || !(size.y > 0.0f) || !std::isfinite(size.x) || !std::isfinite(size.y)) return m;
    // A 200 x 1000 model in a 300 x 500 box gets min(1.5, 0.5) = 0.5.
    return Scaled(std::move(m), std::clamp(std::min(w / size.x, h / size.y), minScale, maxScale));
}
