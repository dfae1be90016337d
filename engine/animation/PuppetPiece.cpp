/*
 * Collects a piece's polygons, dropping outlines of fewer than three points, and triangulates them
 * lazily.
 */
#include "engine/animation/PuppetPiece.h"

#include "engine/render/Triangulator.h"

namespace engine {

PuppetPiece& PuppetPiece::Add(PuppetPolygon polygon) {
    if (polygon.points.size() >= 3) polygons.push_back(std::move(polygon));
    return *this;
}

const std::vector<std::vector<int>>& PuppetPiece::triangles() const {
    // The cache notices only a changed polygon count; points edited in place keep their old
    // triangles.
    if (triangulated_ != polygons.size() || triangles_.size() != polygons.size()) {
        triangles_.clear();
        for (const PuppetPolygon& p : polygons) triangles_.push_back(Triangulator::Triangulate(p.points));
        triangulated_ = polygons.size();
    }
    return triangles_;
}

}  // namespace engine
