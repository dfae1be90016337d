/*
 * Records where the object has been and draws those places as a strip that changes width and
 * colour with age. Tick drops old points and adds new ones, oldest first; Render walks them
 * backwards from the object and hands the strip to StripBuilder. Ages in both come from the
 * engine's clock.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/RenderContext.h"
#include "engine/render/StripBuilder.h"

namespace engine {

TrailRenderer::TrailRenderer() : widthCurve(AnimationCurve::Constant(1.0f)) {}

// The recorded points are left out, so a copy starts with no trail of its own.
TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time(o.time),
      minVertexDistance(o.minVertexDistance),
      emitting(o.emitting),
      numCapVertices(o.numCapVertices),
      widthMultiplier(o.widthMultiplier),
      widthCurve(o.widthCurve),
      colorGradient(o.colorGradient) {}

float TrailRenderer::startWidth() const { return widthCurve.length() ? widthCurve.keys().front().value : 0.0f; }
float TrailRenderer::endWidth() const { return widthCurve.length() ? widthCurve.keys().back().value : 0.0f; }
// Replaces the whole curve with a straight one between the two ends, so any keys in between are
// lost.
void TrailRenderer::set_startWidth(float w) { widthCurve = AnimationCurve::Linear(w, endWidth()); }
void TrailRenderer::set_endWidth(float w) { widthCurve = AnimationCurve::Linear(startWidth(), w); }

void TrailRenderer::set_startColor(Color c) {
    Color e = colorGradient.Evaluate(1);
    colorGradient = Gradient(c, e);
}

void TrailRenderer::set_endColor(Color c) {
    Color s = colorGradient.Evaluate(0);
    colorGradient = Gradient(s, c);
}

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return points_[static_cast<size_t>(index)].position;
}

// Without clearing, a trail enabled again elsewhere could be joined to its old place.
void TrailRenderer::OnDisable() {
    Renderer::OnDisable();
    points_.clear();
}

void TrailRenderer::Tick() {
    double now = Engine::Get().time();
    double life = std::max(0.0f, time);
    // Runs before the emitting check, so a trail that has stopped emitting still ages away.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > life; }),
                  points_.end());
    if (!emitting) return;
    Vector3 head = transform()->position();
    // Measured from the last recorded point, not the last frame, so slow movement adds up until it
    // reaches the minimum distance.
    if (points_.empty() || Vector3::Distance(points_.back().position, head) >= minVertexDistance)
        points_.push_back({head, now});
}

Bounds TrailRenderer::bounds() const {
    Vector3 head = transform()->position();
    // Starts at the object, which is included even when there are no points.
    Bounds b(head, Vector3::zero());
    for (const Point& p : points_) b.Encapsulate(p.position);
    float w = std::max(startWidth(), endWidth()) * widthMultiplier;
    b.extents += Vector3(w * 0.5f, w * 0.5f, 0);
    return b;
}

void TrailRenderer::Render(RenderContext& ctx) {
    double now = Engine::Get().time();
    // Kept above zero because ages are divided by it.
    float life = std::max(1e-6f, time);
    std::vector<StripPoint> strip;
    Color tint = color_;
    BlendMode blend = BlendMode::Alpha;
    Texture* texture = nullptr;
    if (const Material* mat = activeMaterial()) {
        tint = tint * mat->color;
        blend = mat->blendMode;
        texture = mat->mainTexture.get();
    }
    auto add = [&](Vector3 p, float age) {
        // With a time of 2 seconds, a point 0.5 seconds old reads the curve and gradient at 0.25;
        // anything older than 2 stays at 1.
        float t = Mathf::Clamp01(age / life);
        strip.push_back({p, widthCurve.Evaluate(t) * widthMultiplier, colorGradient.Evaluate(t) * tint, t});
    };
    // Newest first, starting at the object itself while it still emits.
    if (emitting) {
        Vector3 head = transform()->position();
        // The head is skipped when it coincides with the newest point, which would give a segment
        // of no length.
        if (points_.empty() || Vector3::Distance(points_.back().position, head) > 1e-6f) add(head, 0.0f);
    }
    // The test comes before the decrement, so index 0 is drawn and the unsigned counter never
    // wraps inside the body.
    for (size_t i = points_.size(); i-- > 0;) add(points_[i].position, static_cast<float>(now - points_[i].born));
    // A single point has no direction to build a strip along.
    if (strip.size() < 2) return;
    auto& V = ctx.screenVertices;
    auto& I = ctx.indices;
    V.clear();
    I.clear();
    StripBuilder::Build(ctx, strip, numCapVertices, false, V, I);
    ctx.DrawScreen(V, I, texture, blend);
}

}  // namespace engine
