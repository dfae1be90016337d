#pragma once
// Polygons that ride on a puppet's bones: the body, and every part that can be put on or taken
// off (a hat, a sleeve, a whole costume) as its own object to show or hide. A piece draws
// through the PuppetRenderer of the nearest rig above it, only while its object is active.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

struct PuppetPolygon {
    std::vector<Vector2> points;  // a simple outline in the bone's frame, either winding
    int bone = 0;
    Color color = Color::white();
    // Material slot of the renderer whose colour replaces `color` (tints and colour variants);
    // -1 keeps `color`.
    int slot = -1;
    // Draw order among polygons in the same limb plane: lower first. It holds from either side,
    // so a sleeve stays over its arm whichever way the puppet faces.
    int layer = 0;
    float dz = 0.0f;  // depth added to the bone's z
};

class PuppetPiece : public Component {
    ENGINE_COMPONENT(PuppetPiece)
public:
    PuppetPiece() = default;
    PuppetPiece(const PuppetPiece& o) : Component(o), polygons(o.polygons) {}

    std::vector<PuppetPolygon> polygons;

    PuppetPiece& Add(PuppetPolygon polygon);
    // Triangle indices of each polygon, made on first use.
    const std::vector<std::vector<int>>& triangles() const;

private:
    mutable std::vector<std::vector<int>> triangles_;
    mutable size_t triangulated_ = 0;
};

}  // namespace engine
