#pragma once
// One gift box of the gift-box screen: it shakes now and then while it is shown.
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class TextMesh;
}
class InkObj;

class GiftBoxScript : public engine::Component {
    ENGINE_COMPONENT(GiftBoxScript)
public:
    static constexpr float SHAKE_ANGLE = 10.0f;
    static constexpr float SHAKE_TIME = 0.3f;
    static constexpr float MAX_SHAKE_DELAY = 5.0f;

    void OnEnable() override;
    void OnDisable() override;
    // A shake after a random pause, then the next, for as long as the box is shown.
    void PlayShake();
    void StopShake();
};

// The coin prize's label over an opened box.
class GiftCoin : public engine::Component {
    ENGINE_COMPONENT(GiftCoin)
public:
    engine::Ref<engine::TextMesh> pointText;
    void SetPoint(int _point);
};

// The ink prize's preview over an opened box.
class GiftInk : public engine::Component {
    ENGINE_COMPONENT(GiftInk)
public:
    engine::Ref<InkObj> ink;
};
