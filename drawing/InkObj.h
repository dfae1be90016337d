#pragma once
// The preview sprite of an ink in the shops and on the gift-box screen.
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

class InkObj : public engine::Component {
    ENGINE_COMPONENT(InkObj)
public:
    // Shows ink _index: the sprite of its kind, tinted with its colour for a plain ink and
    // white for the others, whose sprites carry their own look.
    void SetColorIndex(int _index);
    void SetScale(float _scale);

    engine::Ref<engine::Sprite> ink;  // set in the scene
};
