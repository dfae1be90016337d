#include "engine/physics/DetachedShapes2D.h"

#include <box2d/box2d.h>

#include <cmath>
#include <limits>
#include <variant>

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/physics/Box2DShapes.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsUnits.h"
#include "engine/physics/PointGrid2D.h"

namespace engine {

struct DetachedShapes2D::Placed {
    size_t collider = 0;  // index into colliders_
    b2Transform xf;       // the pose its own static body would have
    std::variant<b2PolygonShape, b2CircleShape, b2EdgeShape> shape;

    const b2Shape& get() const {
        return std::visit([](const auto& s) -> const b2Shape& { return s; }, shape);
    }
};

DetachedShapes2D::DetachedShapes2D() = default;
DetachedShapes2D::~DetachedShapes2D() = default;

void DetachedShapes2D::Clear() {
    colliders_.clear();
    shapes_.clear();
}

bool DetachedShapes2D::Take(GameObject* root) {
    Clear();
    if (!root) return true;
    std::vector<Collider2D*> all = root->GetComponentsInChildren<Collider2D>(true);
    for (Collider2D* c : all) {
        // As the world's sync would find it: registered from enable to disable, and left out
        // from the moment it is destroyed.
        if (!c->registered() || c->IsDestroyPending() || c->gameObject()->IsDestroyPending()) continue;
        if (c->rt_.inWorld || c->FindBody()) {
            Clear();
            return false;
        }
        colliders_.push_back(c);
    }
    for (size_t i = 0; i < colliders_.size(); ++i) {
        Collider2D* c = colliders_[i];
        // Collider2D::Build's static collider of its own: a body at the object's planar pose,
        // the outline in that body's frame.
        Vector2 p;
        float angle = 0;
        c->OwnPose(p, angle);
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(angle)) {
            p = {};
            angle = 0;
        }
        const Affine2 frame = c->WorldAffine().InFrame(p, angle);
        ShapeSet2D shapes;
        if (frame.IsFinite())
            c->AppendShapes(frame, shapes);
        else
            shapes.rejected = true;
        // b2Body sets its transform from a definition's position and angle this way.
        const b2Transform xf(PhysicsUnits::ToB2(p), b2Rot(angle));
        const int skipped = Box2DShapes::Make(shapes, [&](const b2Shape& shape) {
            Placed placed;
            placed.collider = i;
            placed.xf = xf;
            switch (shape.GetType()) {
                case b2Shape::e_polygon: placed.shape = static_cast<const b2PolygonShape&>(shape); break;
                case b2Shape::e_circle: placed.shape = static_cast<const b2CircleShape&>(shape); break;
                case b2Shape::e_edge: placed.shape = static_cast<const b2EdgeShape&>(shape); break;
                default: return;  // Make gives no other kind
            }
            shapes_.push_back(std::move(placed));
        });
        if (shapes.rejected || skipped > 0) c->WarnUnusedParts();
    }
    return true;
}

void DetachedShapes2D::OverlapGrid(const float* xs, size_t columns, const float* ys, size_t rows, Collider2D** out,
                                   int layerMask) const {
    if (shapes_.empty()) return;
    thread_local PointGrid2D grid;
    if (!grid.Build(xs, columns, ys, rows)) return;
    grid.Begin(out);
    std::vector<float> depth(colliders_.size(), std::numeric_limits<float>::quiet_NaN());
    for (const Placed& placed : shapes_) {
        Collider2D* c = colliders_[placed.collider];
        const int layer = c->gameObject()->layer();
        if (layer < 0 || layer >= 32 || (static_cast<unsigned>(layerMask) & (1u << layer)) == 0) continue;
        const b2Shape& shape = placed.get();
        for (int child = 0; child < shape.GetChildCount(); ++child) grid.Offer(c, depth[placed.collider], shape, placed.xf, child);
    }
}

}  // namespace engine
