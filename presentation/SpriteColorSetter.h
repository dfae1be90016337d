#pragma once
// Sets or fades the alpha of the plain (or else the sliced) sprite on its object, at a signed
// rate per second of scaled time.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class Sprite;
class SlicedSprite;
class BaseSprite;
}  // namespace engine

class SpriteColorSetter : public engine::Component {
    ENGINE_COMPONENT(SpriteColorSetter)
public:
    void Awake() override;
    void Update() override;

    void SetAlpha(float _alpha);
    void FadeIn(float _speed);
    void FadeOut(float _speed);
    float Alpha() const { return alpha; }
    bool IsFading() const { return isFading; }

private:
    engine::BaseSprite* Target() const;
    void Apply(float a);

    engine::Ref<engine::Sprite> targetSprite;
    engine::Ref<engine::SlicedSprite> targetSpriteSliced;
    float alpha = 1;
    float speed = 0;
    bool isFading = false;
};
