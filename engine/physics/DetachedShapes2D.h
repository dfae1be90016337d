#pragma once
// Point queries on 2D colliders that have not been put into the physics world: their outlines
// are made into Box2D shapes exactly as the world would make their fixtures at its next sync,
// and tested as the world's point queries test fixtures, so the answers are the world's.
//
// For asking where a short-lived object would stand (a model placed only to be sampled)
// without adding its fixtures to Box2D and taking them out again: Box2D scans its move buffer
// once for every proxy destroyed before its next step, so making and removing many pieces in
// one frame costs the square of their number.
#include <vector>

#include "engine/physics/Physics2D.h"

namespace engine {

class Collider2D;
class GameObject;

class DetachedShapes2D {
public:
    DetachedShapes2D();
    ~DetachedShapes2D();

    // Takes, in place of what was taken before, the colliders of `root` and its children that
    // take part in physics now (enabled on an active object, not being destroyed), shaped as
    // the world would shape them now. False, with nothing taken, when one of them already has
    // fixtures in the world or belongs to a Rigidbody2D (its pose comes from the body): then
    // only the world can answer for them.
    bool Take(GameObject* root);
    void Clear();
    bool empty() const { return colliders_.empty(); }

    // Physics2D::OverlapGrid's answer as if these colliders were in the world too. `out` comes
    // in holding the world's own answer for the same grid and mask, and is updated in place.
    void OverlapGrid(const float* xs, size_t columns, const float* ys, size_t rows, Collider2D** out,
                     int layerMask = Physics2D::DefaultRaycastLayers) const;

private:
    struct Placed;
    std::vector<Collider2D*> colliders_;
    std::vector<Placed> shapes_;
};

}  // namespace engine
