#pragma once
// A ribbon through a list of points: width along the line from a curve (start and end width are
// its two ends), colour from a gradient with colour and alpha keys, optional round end caps and
// a texture stretched from the first point to the last. Positions are world points, or points
// in the object's space (then the object's transform, scale included, applies to the widths too).
#include <functional>
#include <vector>

#include "engine/render/AnimationCurve.h"
#include "engine/render/Gradient.h"
#include "engine/render/Renderer.h"

namespace engine {

struct StripPoint;

class LineRenderer : public Renderer {
    ENGINE_COMPONENT(LineRenderer)
public:
    LineRenderer();
    LineRenderer(const LineRenderer&) = default;

    bool useWorldSpace = true;
    bool loop = false;
    int numCapVertices = 0;
    int numCornerVertices = 0;  // kept for scene data; joints are mitred
    float widthMultiplier = 1.0f;
    AnimationCurve widthCurve;
    Gradient colorGradient;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing keeps the existing points and repeats the last one.
    void set_positionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> points) { positions_ = std::move(points); }
    const std::vector<Vector3>& GetPositions() const { return positions_; }

    // The two ends of the width curve (setting one keeps the other).
    float startWidth() const;
    float endWidth() const;
    void set_startWidth(float w);
    void set_endWidth(float w);
    // The two ends of the gradient (setting one makes a two-key gradient with the other end kept).
    Color startColor() const { return colorGradient.Evaluate(0); }
    Color endColor() const { return colorGradient.Evaluate(1); }
    void set_startColor(Color c);
    void set_endColor(Color c);

    // Width in world units (multiplier included) and colour (tint included) at a fraction of
    // the line's length.
    float WidthAt(float t) const;
    Color ColorAt(float t) const;
    // Total length in world units.
    float length() const;
    Vector3 WorldPosition(int index) const;

    Bounds bounds() const override;
    void Render(RenderContext& ctx) override;

private:
    std::vector<Vector3> positions_;
};

// Samples a polyline for drawing: the points themselves plus extra points where the gradient
// has keys, so the colours along the ribbon change exactly there. Shared with the trail.
void SamplePolyline(const std::vector<Vector3>& worldPoints, const std::vector<float>& fractions,
                    const Gradient& gradient, Color tint, const std::function<float(float)>& widthAt,
                    std::vector<StripPoint>& out);

}  // namespace engine
