#pragma once
// The 2D physics settings and queries. Queries see the scene as it is now: colliders made or
// moved earlier in the frame are found, destroyed or deactivated ones are not. Triggers are
// included. Masks have bit n for layer n.
//
// When several colliders answer a point or area query they come nearest-the-camera first:
// lowest world z of their object first, then the most recently created. The single-answer
// queries return the first of that order.
#include <limits>
#include <vector>

#include "engine/Math.h"
#include "engine/physics/RaycastHit2D.h"

class b2Shape;
struct b2Transform;

namespace engine {

class Collider2D;

class Physics2D {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // World units per second squared; (0, -981) to start with.
    static Vector2 gravity();
    static void set_gravity(Vector2 value);

    // Whether colliders on the two layers (0..31) meet; a layer may ignore itself.
    static void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layerA, int layerB);

    static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
    static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int layerMask = DefaultRaycastLayers);
    // OverlapPoint for many points after one sync: out[i] is the nearest collider at points[i].
    static void OverlapPoints(const Vector2* points, size_t count, Collider2D** out,
                              int layerMask = DefaultRaycastLayers);
    // OverlapPoints for the points of a grid, out[r * columns + c] at (xs[c], ys[r]), with the
    // same answers: each collider near the grid is asked only for the points under its bounds
    // instead of the whole world for each point.
    static void OverlapGrid(const float* xs, size_t columns, const float* ys, size_t rows, Collider2D** out,
                            int layerMask = DefaultRaycastLayers);
    // The nearest collider along the ray within `distance`. A zero direction or length asks
    // for the collider at the origin instead (a point query).
    static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                float distance = std::numeric_limits<float>::infinity(),
                                int layerMask = DefaultRaycastLayers);
    static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
    // A box of `size` centred on `point`, turned by `angle` degrees.
    static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);

private:
    static bool Accept(const Collider2D* c, int layerMask);
    static void SortNearestFirst(std::vector<Collider2D*>& colliders);
    static std::vector<Collider2D*> Overlapping(const b2Shape& shape, const b2Transform& xf, int layerMask);
};

}  // namespace engine
