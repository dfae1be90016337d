#pragma once
// A filled outline made of one or more paths (local points, either orientation). Each path is
// filled on its own; concave and self-crossing paths are decomposed into convex pieces (see
// PolygonDecomposition), and a path that cannot be filled (fewer than 3 points, no area, points
// that are not numbers) adds nothing. Paths do not cut holes in each other.
#include <memory>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/PolygonDecomposition.h"

namespace engine {

class PolygonCollider2D final : public Collider2D {
    ENGINE_COMPONENT(PolygonCollider2D)
public:
    PolygonCollider2D();  // one path: a unit square around the origin

    // Path 0.
    const std::vector<Vector2>& points() const;
    void set_points(std::vector<Vector2> value);
    // The only path, with its pieces worked out beforehand (PolygonDecomposition::Decompose of
    // `value`, say on a helper thread), so that no copy decomposes it again.
    void set_points(std::vector<Vector2> value, PolygonDecomposition::Result pieces);

    int pathCount() const { return static_cast<int>(paths_.size()); }
    // New paths are empty; removed paths are dropped from the end.
    void set_pathCount(int count);
    std::vector<Vector2> GetPath(int index) const;
    // An index outside 0..pathCount-1 is logged and ignored.
    void SetPath(int index, std::vector<Vector2> points);
    int GetTotalPointCount() const;

    // The convex pieces of one path, in local units (for tests and debug views).
    const PolygonDecomposition::Result& Pieces(int index) const;

protected:
    void AppendShapes(const Affine2& toFrame, ShapeSet2D& out) const override;

private:
    void Decompose() const;

    // The pieces of the current paths, shared with copies (clones of one template decompose
    // once between them); a copy that changes its paths gets a cache of its own.
    struct PieceCache {
        std::vector<PolygonDecomposition::Result> pieces;
        bool valid = false;
    };
    void PathsChanged();

    std::vector<std::vector<Vector2>> paths_;
    mutable std::shared_ptr<PieceCache> pieces_ = std::make_shared<PieceCache>();
};

}  // namespace engine
