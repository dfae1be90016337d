#pragma once
// A full-screen transition overlay: FadeIn covers the screen with a colour while driving the
// transition material's value, FadeOut uncovers it with a radial wipe. Both run on unscaled time.
// The cover is a polygon fan over the screen, rebuilt for each fill amount.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class Material;
class MeshRenderer;
class PolygonMesh;
}  // namespace engine

class TransFade : public engine::Component {
    ENGINE_COMPONENT(TransFade)
public:
    static constexpr int SORTING_ORDER = 999;
    static constexpr const char* TRANS_VALUE = "_TransValue";

    // Scene settings.
    engine::Color transitionColor = engine::Color::black();
    engine::Ref<engine::GameObject> touchObj;
    std::vector<std::shared_ptr<engine::Material>> matTransition;

    TransFade() = default;
    TransFade(const TransFade& o);

    void Awake() override;
    void FadeIn(float _time);
    void FadeOut(float _time);

    float FillAmount() const { return fillAmount; }
    engine::MeshRenderer* Image() const { return transImage.get(); }
    // The covered part of a w x h rectangle (origin at its lower-left corner) for a radial
    // 90-degree fill from that corner: the fan swept from the left edge toward the bottom edge.
    static std::vector<engine::Vector2> RadialFill(float w, float h, float amount);

private:
    engine::Routine _TransFadeIn(float _trans_time);
    engine::Routine _TransFadeOut(float _trans_time);
    void SetFill(float amount);
    void SetTransValue(float v);
    void SetAlpha(float a);

    engine::Ref<engine::GameObject> transImageObj;
    engine::Ref<engine::MeshRenderer> transImage;
    std::shared_ptr<engine::PolygonMesh> mesh;
    float fillAmount = 1;
    float width = 0, height = 0;
};
