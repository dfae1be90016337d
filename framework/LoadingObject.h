#pragma once
// The loading picture: each time it is enabled it shows one of five loading sprites, drawn at
// random with fixed weights.
#include <array>

#include "engine/Component.h"
#include "engine/Object.h"

class SpriteController;

class LoadingObject : public engine::Component {
    ENGINE_COMPONENT(LoadingObject)
public:
    static constexpr std::array<int, 5> CREATE_PERCENT = {70, 80, 85, 88, 100};

    engine::Ref<SpriteController> mSprite;

    void OnEnable() override;
    // The sprite number for a draw of 0..99.
    static int IndexFor(int draw);
    int LastDraw() const { return mCreateRand; }

private:
    int mCreateRand = 0;
};
