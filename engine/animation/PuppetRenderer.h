#pragma once
// Draws a puppet: every active PuppetPiece under the rig's object, each polygon placed by its
// bone's frame in the rig's plane and then by the object's transform, always seen side-on: the
// puppet's plane is turned about the world's up axis to face the camera's z, its x running
// whichever way the object's x points across the view (kept from before while the object's x
// points at or away from the camera, so a fighter that turns towards the camera does not
// vanish edge-on). Position, scale, tilt within the plane and a mirror by a negative x scale
// all show. Anchors (see PuppetRig) are exact where the object's x lies across the view, as
// it does for a fighter facing either side. Polygons are
// drawn far to near by their limb plane as the camera sees it, and within one plane by layer,
// then in the order the pieces and their polygons come. A polygon's colour is its material
// slot's colour (when it names a slot that holds a material) or its own, times the renderer's
// tint.
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/render/Renderer.h"

namespace engine {

class PuppetRig;
class PuppetPiece;

class PuppetRenderer : public Renderer {
    ENGINE_COMPONENT(PuppetRenderer)
public:
    PuppetRenderer() = default;
    PuppetRenderer(const PuppetRenderer& o) : Renderer(o), rig(o.rig), materials(o.materials) {}

    // Found on the same object at creation when not set.
    Ref<PuppetRig> rig;
    // Material slots (see PuppetPolygon::slot). Copies of a puppet share the materials: give a
    // copy its own colours by putting other materials in its slots, not by changing these.
    std::vector<std::shared_ptr<Material>> materials;

    void Awake() override;
    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;

private:
    struct Item {
        long distance;  // farther is larger, in steps of the puppet's z
        int layer;
        int seq;
        const PuppetPiece* piece;
        int polygon;
    };
    std::vector<PuppetPiece*> Pieces() const;
    // The side-on frame: columns x, y, depth and origin.
    Matrix4x4 SideOnMatrix() const;
    mutable Vector2 lastAcross_{1.0f, 0.0f};
    std::vector<Item> items_;
};

}  // namespace engine
