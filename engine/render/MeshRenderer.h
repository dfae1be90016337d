#pragma once
// Draws a PolygonMesh with the object's full 3D transform: polygons are drawn far to near for
// the camera, so turning the model about y flips which parts are in front. Each polygon's colour
// is multiplied by the material colour ("_Color") and the renderer tint.
#include <memory>

#include "engine/render/Renderer.h"

namespace engine {

class PolygonMesh;

class MeshRenderer : public Renderer {
    ENGINE_COMPONENT(MeshRenderer)
public:
    MeshRenderer() = default;
    MeshRenderer(const MeshRenderer&) = default;

    std::shared_ptr<PolygonMesh> mesh;

    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;
};

}  // namespace engine
