/*
 * Drives the alpha of one sprite chosen in Awake, either at once through SetAlpha or over time
 * through FadeIn and FadeOut. A fade only sets the starting alpha, the rate and a flag; Update
 * then moves the alpha each frame until it reaches 0 or 1. Until Awake has found a sprite, the
 * three setters change nothing.
 */
#include "presentation/SpriteColorSetter.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/SlicedSprite.h"
#include "engine/render/Sprite.h"

void SpriteColorSetter::Awake() {
    targetSprite = GetComponent<engine::Sprite>();
    if (!targetSprite) targetSpriteSliced = GetComponent<engine::SlicedSprite>();
}

engine::BaseSprite* SpriteColorSetter::Target() const {
    if (targetSprite) return targetSprite.get();
    return targetSpriteSliced.get();
}

// Reads the colour first so that the red, green and blue of the sprite survive.
void SpriteColorSetter::Apply(float a) {
    if (engine::BaseSprite* s = Target()) {
        engine::Color c = s->color();
        c.a = a;
        s->set_color(c);
    }
}

// Leaves a running fade on, which then continues from the alpha given here.
void SpriteColorSetter::SetAlpha(float _alpha) {
    if (!Target()) return;
    alpha = engine::Mathf::Clamp01(_alpha);
    Apply(alpha);
}

void SpriteColorSetter::FadeIn(float _speed) {
    if (!Target()) return;
    speed = _speed;
    alpha = 0;
    isFading = true;
    Apply(alpha);
}

// Starts opaque and takes the rate as signed, so fading to nothing needs a negative one: -2 takes
// half a second.
void SpriteColorSetter::FadeOut(float _speed) {
    if (!Target()) return;
    speed = _speed;
    alpha = 1;
    isFading = true;
    Apply(alpha);
}

void SpriteColorSetter::Update() {
    if (!isFading) return;
    alpha = engine::Mathf::Clamp01(alpha + speed * engine::Time::deltaTime());
    Apply(alpha);
    // The exact comparison works because Clamp01 returns the bound itself once the sum passes it.
    if (alpha == 0.0f || alpha == 1.0f) isFading = false;
}
