/*
 * Keeps the paths of a filled collider and turns them into convex polygons for its physics shapes.
 * Each change of paths replaces the piece cache and announces a shape change, while the
 * decomposition waits until AppendShapes or Pieces asks for it, unless the caller supplies the
 * pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"

namespace engine {

PolygonCollider2D::PolygonCollider2D() : paths_{{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}} {}

const std::vector<Vector2>& PolygonCollider2D::points() const {
    static const std::vector<Vector2> none;
    return paths_.empty() ? none : paths_[0];
}

void PolygonCollider2D::set_points(std::vector<Vector2> value) {
    if (paths_.empty()) paths_.emplace_back();
    paths_[0] = std::move(value);
    PathsChanged();
}

void PolygonCollider2D::set_points(std::vector<Vector2> value, PolygonDecomposition::Result pieces) {
    paths_.assign(1, std::move(value));
    PathsChanged();
    // This has to follow PathsChanged, which installs a new cache: filled earlier, the pieces
    // would be thrown away, and they would also land in a cache that copies may share.
    pieces_->pieces.assign(1, std::move(pieces));
    pieces_->valid = true;
}

void PolygonCollider2D::set_pathCount(int count) {
    if (count < 0) count = 0;
    paths_.resize(static_cast<size_t>(count));
    PathsChanged();
}

std::vector<Vector2> PolygonCollider2D::GetPath(int index) const {
    if (index < 0 || index >= pathCount()) return {};
    return paths_[static_cast<size_t>(index)];
}

void PolygonCollider2D::SetPath(int index, std::vector<Vector2> points) {
    if (index < 0 || index >= pathCount()) {
        Log::Error("PolygonCollider2D::SetPath: path " + std::to_string(index) + " is outside 0.." +
                   std::to_string(pathCount() - 1) + (gameObject() ? " on '" + gameObject()->name() + "'" : std::string()));
        return;
    }
    paths_[static_cast<size_t>(index)] = std::move(points);
    PathsChanged();
}

int PolygonCollider2D::GetTotalPointCount() const {
    size_t n = 0;
    for (const auto& p : paths_) n += p.size();
    return static_cast<int>(n);
}

void PolygonCollider2D::PathsChanged() {
    // A new cache rather than a cleared one: copies that still hold the old one keep pieces
    // matching their own paths.
    pieces_ = std::make_shared<PieceCache>();
    ShapeChanged();
}

void PolygonCollider2D::Decompose() const {
    if (pieces_->valid) return;
    pieces_->pieces.clear();
    pieces_->pieces.reserve(paths_.size());
    // A path that fails still gets an entry, so a piece index equals its path index.
    for (const auto& p : paths_) pieces_->pieces.push_back(PolygonDecomposition::Decompose(p));
    pieces_->valid = true;
}

const PolygonDecomposition::Result& PolygonCollider2D::Pieces(int index) const {
    static const PolygonDecomposition::Result none{{}, PolygonDecomposition::Status::TooFewPoints, false};
    Decompose();
    if (index < 0 || index >= static_cast<int>(pieces_->pieces.size())) return none;
    return pieces_->pieces[static_cast<size_t>(index)];
}

void PolygonCollider2D::AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const {
    Decompose();
    Vector2 o = offset();
    for (const auto& result : pieces_->pieces) {
        // One failed path flags the whole set, yet the pieces of the other paths are still added.
        if (result.status != PolygonDecomposition::Status::Ok) out.rejected = true;
        for (const auto& piece : result.pieces) {
            std::vector<Vector2> poly;
            poly.reserve(piece.size());
            // The offset is in local units, so it is added before the transform.
            for (Vector2 p : piece) poly.push_back(toFrame.Apply(p + o));
            out.polygons.push_back(std::move(poly));
        }
    }
}

}  // namespace engine
