#pragma once
// The two glowing dots of a neon stroke: kept on the line's first and last point, tinted with
// the ink colour. Its end-dot meshes are the children of its object.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class LineRenderer;
class MeshRenderer;
}  // namespace engine

class NeonTrailEnd : public engine::Component {
    ENGINE_COMPONENT(NeonTrailEnd)
public:
    void Init(engine::LineRenderer* _line, engine::Color _color);
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line;
    engine::Ref<engine::MeshRenderer> dots[2];
};
