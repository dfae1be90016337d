/*
 * Builds a child object with its own mesh and material, then animates it from two coroutines.
 * Awake must run first, since it measures the screen and creates the mesh and renderer that the
 * Set helpers change. FadeIn holds the fill at full and raises alpha and material value together;
 * FadeOut leaves alpha alone and shrinks the fill. SetFill gets its outline from RadialFill, which
 * needs no object and works from its arguments alone.
 */
#include "framework/TransFade.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonMesh.h"

using engine::Vector2;

namespace {
// At full fill each step is 3.75 degrees. The outline runs along straight sides, so the step count
// does not affect its accuracy; only the corner needs a point of its own.
constexpr int kFanSteps = 24;
}

// A copy builds its own overlay at creation.
TransFade::TransFade(const TransFade& o)
    : engine::Component(o), transitionColor(o.transitionColor), touchObj(o.touchObj), matTransition(o.matTransition) {}

std::vector<Vector2> TransFade::RadialFill(float w, float h, float amount) {
    amount = engine::Mathf::Clamp01(amount);
    std::vector<Vector2> pts;
    // Nothing to cover gives an empty list, which SetFill leaves undrawn.
    if (amount <= 0 || w <= 0 || h <= 0) return pts;
    // A ray from the corner at angle a from the left edge meets the rectangle's top or right side.
    auto edgePoint = [&](float a) {
        float s = std::sin(a), c = std::cos(a);
        // This test and the next avoid dividing by almost nothing at 0 and 90 degrees, where
        // rounding may even make the cosine slightly negative.
        if (s <= 1e-6f) return Vector2(0, h);
        if (c <= 1e-6f) return Vector2(w, 0);
        // The nearer side wins. For 200 x 100 at 45 degrees, w / s is 282.8 and h / c is 141.4, so
        // the point is (100, 100) on the top side.
        float t = std::min(w / s, h / c);
        return Vector2(s * t, c * t);
    };
    const float end = amount * engine::Mathf::PI / 2;
    const float cornerAngle = std::atan2(w, h);
    pts.push_back({0, 0});
    for (int i = 0; i <= kFanSteps; ++i) {
        float a = end * static_cast<float>(i) / kFanSteps;
        float prev = end * static_cast<float>(i - 1) / kFanSteps;
        // Without this point the fan would cut off the far corner. For 200 x 100 the corner lies
        // at 63.4 degrees, between the full-fill steps at 60 and 63.75. A step exactly on it
        // yields the corner by itself, hence the strict comparisons.
        if (i > 0 && prev < cornerAngle && a > cornerAngle) pts.push_back({w, h});
        pts.push_back(edgePoint(a));
    }
    return pts;
}

void TransFade::Awake() {
    // Measured once; a later change of screen size does not resize the overlay.
    width = static_cast<float>(engine::Screen::width());
    height = static_cast<float>(engine::Screen::height());
    engine::GameObject* go = engine::GameObject::Create("Transition Image", transform());
    go->transform()->set_localPosition({0, 0, 0});
    go->transform()->set_localScale({1, 1, 1});
    transImageObj = go;
    mesh = std::make_shared<engine::PolygonMesh>("TranstionName");
    auto* r = go->AddComponent<engine::MeshRenderer>();
    r->mesh = mesh;
    r->sortingOrder = SORTING_ORDER;
    r->set_color(transitionColor);
    if (!matTransition.empty()) {
        int i = engine::Random::Range(0, static_cast<int>(matTransition.size()));
        // Copies the material so that SetTransValue does not alter the one in the list. The chosen
        // entry is dereferenced, so the list must hold no null.
        r->set_sharedMaterial(std::make_shared<engine::Material>(*matTransition[static_cast<size_t>(i)]));
    } else {
        r->set_sharedMaterial(std::make_shared<engine::Material>("Transition"));
    }
    transImage = r;
    SetFill(1);
}

void TransFade::SetFill(float amount) {
    fillAmount = engine::Mathf::Clamp01(amount);
    if (!mesh) return;
    // The old outline goes first, or a smaller fill would be added on top of the larger one.
    mesh->Clear();
    auto pts = RadialFill(width, height, fillAmount);
    // Centred on the object, like the full-screen image it stands for.
    for (auto& p : pts) p -= Vector2(width / 2, height / 2);
    if (pts.size() >= 3) mesh->AddPolygon(std::move(pts), engine::Color::white());
}

void TransFade::SetTransValue(float v) {
    if (transImage && transImage->sharedMaterial()) transImage->sharedMaterial()->SetFloat(TRANS_VALUE, v);
}

void TransFade::SetAlpha(float a) {
    if (!transImage) return;
    // Starts from transitionColor each time and replaces its alpha, so the alpha set there has no
    // effect during a fade in.
    engine::Color c = transitionColor;
    c.a = a;
    transImage->set_color(c);
}

void TransFade::FadeIn(float _time) { StartRoutine(_TransFadeIn(_time)); }
void TransFade::FadeOut(float _time) { StartRoutine(_TransFadeOut(_time)); }

engine::Routine TransFade::_TransFadeIn(float _trans_time) {
    float timeCnt = 0;
    if (touchObj) touchObj->SetActive(true);
    SetTransValue(0);
    // An earlier FadeOut leaves the fill at 0, and raising alpha on an empty mesh would show
    // nothing.
    SetFill(1);
    while (timeCnt <= _trans_time) {
        // A time of 0 goes straight to 1, without a division. A negative time skips the loop and
        // applies the end values at once.
        float k = _trans_time > 0 ? engine::Mathf::Clamp01(timeCnt / _trans_time) : 1.0f;
        SetAlpha(k);
        timeCnt += engine::Time::unscaledDeltaTime();
        SetTransValue(k);
        co_await engine::WaitForEndOfFrame();
    }
    // The last step can fall short: with a time of 1 and frames of 0.3, k runs 0, 0.3, 0.6, 0.9
    // and the loop ends at 1.2.
    SetAlpha(1);
    SetTransValue(1);
    if (touchObj) touchObj->SetActive(false);
}

engine::Routine TransFade::_TransFadeOut(float _trans_time) {
    float timeCnt = 0;
    SetFill(1);
    while (timeCnt <= _trans_time) {
        float k = _trans_time > 0 ? engine::Mathf::Clamp01(timeCnt / _trans_time) : 1.0f;
        timeCnt += engine::Time::unscaledDeltaTime();
        // Half way through, the fill is 0.5, a fan of 45 degrees.
        SetFill(1 - k);
        co_await engine::WaitForEndOfFrame();
    }
    SetFill(0);
    // Reset only when the overlay is empty, so the change is not seen; during the wipe the value
    // stays as it was.
    SetTransValue(0);
    if (touchObj) touchObj->SetActive(false);
}
