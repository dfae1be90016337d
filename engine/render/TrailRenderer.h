#pragma once
// A ribbon left behind the object as it moves: while emitting, a point is taken whenever the
// object has moved minVertexDistance; each point lives `time` seconds of game time. Width and
// colour follow the point's age: 0 at the object, 1 when it expires.
#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
    ENGINE_COMPONENT(TrailRenderer)
public:
    TrailRenderer();
    // A copy starts with no points.
    TrailRenderer(const TrailRenderer& o);

    float time = 5.0f;
    float minVertexDistance = 0.1f;
    bool emitting = true;
    int numCapVertices = 0;
    float widthMultiplier = 1.0f;
    AnimationCurve widthCurve;
    Gradient colorGradient;

    float startWidth() const;
    float endWidth() const;
    void set_startWidth(float w);
    void set_endWidth(float w);
    void set_startColor(Color c);
    void set_endColor(Color c);

    // Forgets every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int index) const;

    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;
    bool ticks() const override { return true; }
    void Tick() override;
    void OnDisable() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;  // oldest first
};

}  // namespace engine
