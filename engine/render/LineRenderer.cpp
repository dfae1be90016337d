/*
 * Turns a list of points into a coloured ribbon and hands it to the render context as screen
 * triangles. Render brings the points into world space, gives each its fraction of the total
 * length, and lets SamplePolyline add points where the gradient has keys. StripBuilder then makes
 * the triangles from those samples. Width and colour are both looked up by that fraction, so
 * moving one point shifts them along the whole line.
 */
#include "engine/render/LineRenderer.h"

#include <functional>

#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"

namespace engine {

LineRenderer::LineRenderer() : widthCurve(AnimationCurve::Constant(1.0f)) {}

// A negative count becomes 0. New points copy the last existing one, or zero when the list was
// empty, so growing adds no visible length until they are moved.
void LineRenderer::set_positionCount(int n) {
    n = std::max(0, n);
    Vector3 fill = positions_.empty() ? Vector3::zero() : positions_.back();
    positions_.resize(static_cast<size_t>(n), fill);
}

void LineRenderer::SetPosition(int index, Vector3 p) {
    if (index < 0 || index >= positionCount()) return;
    positions_[static_cast<size_t>(index)] = p;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions_[static_cast<size_t>(index)];
}

float LineRenderer::startWidth() const { return widthCurve.length() ? widthCurve.keys().front().value : 0.0f; }
float LineRenderer::endWidth() const { return widthCurve.length() ? widthCurve.keys().back().value : 0.0f; }
// The other end is read before the curve is replaced, and keys between the two ends are lost. With
// an empty curve the other end counts as 0.
void LineRenderer::set_startWidth(float w) { widthCurve = AnimationCurve::Linear(w, endWidth()); }
void LineRenderer::set_endWidth(float w) { widthCurve = AnimationCurve::Linear(startWidth(), w); }

void LineRenderer::set_startColor(Color c) {
    Color e = endColor();
    // The new gradient replaces the whole object, so the mode is carried over by hand; a stepped
    // gradient would otherwise lose its mode here.
    GradientMode mode = colorGradient.mode;
    colorGradient = Gradient(c, e);
    colorGradient.mode = mode;
}

void LineRenderer::set_endColor(Color c) {
    Color s = startColor();
    GradientMode mode = colorGradient.mode;
    colorGradient = Gradient(s, c);
    colorGradient.mode = mode;
}

float LineRenderer::WidthAt(float t) const { return widthCurve.Evaluate(Mathf::Clamp01(t)) * widthMultiplier; }

Color LineRenderer::ColorAt(float t) const { return colorGradient.Evaluate(t) * color_; }

Vector3 LineRenderer::WorldPosition(int index) const {
    Vector3 p = GetPosition(index);
    return useWorldSpace ? p : transform()->TransformPoint(p);
}

float LineRenderer::length() const {
    float len = 0;
    for (int i = 1; i < positionCount(); ++i) len += Vector3::Distance(WorldPosition(i - 1), WorldPosition(i));
    // The closing segment needs at least three points, the same condition as in Render; with two
    // it would run back over the only segment.
    if (loop && positionCount() > 2) len += Vector3::Distance(WorldPosition(positionCount() - 1), WorldPosition(0));
    return len;
}

Bounds LineRenderer::bounds() const {
    if (positions_.empty()) return Bounds(transform()->position(), Vector3::zero());
    Bounds b(WorldPosition(0), Vector3::zero());
    for (int i = 1; i < positionCount(); ++i) b.Encapsulate(WorldPosition(i));
    float w = std::max(startWidth(), endWidth()) * widthMultiplier;
    if (!useWorldSpace) {
        Vector3 s = transform()->lossyScale();
        w *= std::max(std::fabs(s.x), std::fabs(s.y));
    }
    // Extents are half sizes, so half the width is added: ends of 0.2 and 0.4 at multiplier 1 grow
    // the box by 0.2 on each side in x and y.
    b.extents += Vector3(w * 0.5f, w * 0.5f, 0);
    return b;
}

// Needs one fraction per point, in ascending order, and key times in ascending order too, because
// k only moves forward. Fewer than two points leave the output empty.
void SamplePolyline(const std::vector<Vector3>& pts, const std::vector<float>& frac, const Gradient& gradient,
                    Color tint, const std::function<float(float)>& widthAt, std::vector<StripPoint>& out) {
    out.clear();
    if (pts.size() < 2) return;
    std::vector<float> keys = gradient.KeyTimes();
    bool fixed = gradient.mode == GradientMode::Fixed;
    auto emit = [&](Vector3 p, float t, float colourT) {
        out.push_back({p, widthAt(t), gradient.Evaluate(colourT) * tint, t});
    };
    // A stepped gradient changes at a key: a point on the key shows the colour up to it and a
    // second point in the same place the colour after it.
    auto emitPoint = [&](Vector3 p, float t) {
        emit(p, t, t);
        if (!fixed || t >= 1.0f) return;
        for (float kt : keys)
            if (std::fabs(kt - t) < 1e-6f) {
                // Only the colour is read slightly later: for a key at 0.5 both points keep
                // position and width of 0.5, but the second takes the colour at 0.5001.
                emit(p, t, std::min(1.0f, t + 1e-4f));
                break;
            }
    };
    size_t k = 0;
    while (k < keys.size() && keys[k] <= frac[0]) ++k;
    emitPoint(pts[0], frac[0]);
    for (size_t i = 1; i < pts.size(); ++i) {
        float t0 = frac[i - 1], t1 = frac[i];
        // Gradient keys inside this segment get points of their own.
        while (k < keys.size() && keys[k] < t1) {
            float kt = keys[k++];
            if (kt <= t0) continue;
            // Position of the key within the segment: between fractions 0.2 and 0.6, a key at 0.3
            // lies a quarter of the way along.
            float f = (kt - t0) / std::max(1e-9f, t1 - t0);
            emitPoint(Vector3::LerpUnclamped(pts[i - 1], pts[i], f), kt);
        }
        while (k < keys.size() && keys[k] <= t1) ++k;
        // Keys exactly on t1 were passed over just above, since this point already stands on them.
        emitPoint(pts[i], t1);
    }
}

void LineRenderer::Render(RenderContext& ctx) {
    int n = positionCount();
    if (n < 2) return;
    std::vector<Vector3> world(static_cast<size_t>(n));
    Matrix4x4 m = transform()->localToWorldMatrix();
    for (int i = 0; i < n; ++i)
        world[static_cast<size_t>(i)] = useWorldSpace ? positions_[static_cast<size_t>(i)] : m.MultiplyPoint3x4(positions_[static_cast<size_t>(i)]);
    // Repeating the first point closes the ring and lets the fractions reach 1 back at the start.
    // For sides of 3, 4 and 5 they are 0, 0.25, about 0.58 and 1.
    if (loop && n > 2) world.push_back(world.front());
    // Fractions of the length at each point.
    std::vector<float> frac(world.size(), 0.0f);
    float total = 0;
    for (size_t i = 1; i < world.size(); ++i) {
        total += Vector3::Distance(world[i - 1], world[i]);
        frac[i] = total;
    }
    // Points that all coincide have no length to divide by, so nothing is drawn.
    if (total <= 1e-9f) return;
    for (float& f : frac) f /= total;

    float widthScale = widthMultiplier;
    if (!useWorldSpace) {
        Vector3 s = transform()->lossyScale();
        // A single width factor stands for both axes: scales of 2 and 4 widen the line by 3.
        widthScale *= (std::fabs(s.x) + std::fabs(s.y)) * 0.5f;
    }
    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    Texture* texture = nullptr;
    if (const Material* mat = activeMaterial()) {
        tint = tint * mat->color;
        blend = mat->blendMode;
        texture = mat->mainTexture.get();
    }
    std::vector<StripPoint> strip;
    SamplePolyline(world, frac, colorGradient, tint, [&](float t) { return widthCurve.Evaluate(t) * widthScale; },
                   strip);
    auto& V = ctx.screenVertices;
    auto& I = ctx.indices;
    // These buffers are shared with other renderers, so what the last one left must go first.
    V.clear();
    I.clear();
    StripBuilder::Build(ctx, strip, numCapVertices, false, V, I);
    ctx.DrawScreen(V, I, texture, blend);
}

}  // namespace engine
