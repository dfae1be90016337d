#pragma once
// 3D ray tests against the enabled 3D colliders (boxes, spheres and meshes, triggers included),
// for touches (rays from a camera through a screen point) and sweeps. Plain math, no simulation.
#include <limits>
#include <vector>

#include "engine/Ray.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Physics {
public:
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    static constexpr int AllLayers = ~0;

    // The nearest hit within maxDistance along the ray (any direction length; it is normalised).
    // On a miss `hit` is cleared. Equal distances go to the collider enabled first.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = std::numeric_limits<float>::infinity(),
                        int layerMask = DefaultRaycastLayers);
    // Every hit, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = std::numeric_limits<float>::infinity(),
                                              int layerMask = DefaultRaycastLayers);
};

}  // namespace engine
