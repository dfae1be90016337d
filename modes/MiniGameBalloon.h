#pragma once
// One balloon of the mini game: rises at its colour's speed, sways sideways, and pops once when
// a shot touches it (hidden, not destroyed; the game removes its balloons when it is hidden).
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "modes/MiniGameScene.h"

namespace engine {
class ParticleSystem;
class Sprite;
}  // namespace engine

class MiniGameBalloon : public engine::Component {
    ENGINE_COMPONENT(MiniGameBalloon)
public:
    using BalloonColor = MiniGameScene::BalloonColor;
    // Per colour: uniform local scale and rise speed (balloon anchor units per second).
    static constexpr float SCALE[MiniGameScene::COLOR_NUM] = {0.09f, 0.07f, 0.06f, 0.04f};
    static constexpr float SPEED[MiniGameScene::COLOR_NUM] = {0.6f, 0.6f, 0.8f, 1.5f};
    static constexpr float HIT_VOLUME = 1.5f;

    // Scene settings: the renderer and its picture per colour, the pop burst under the balloon.
    engine::Ref<engine::Sprite> meshRenderer;
    std::vector<std::string> materials;
    engine::Ref<engine::ParticleSystem> explosionEffect;
    // The burst's second colour per balloon colour (none: the burst keeps its own).
    std::vector<engine::Color> burstColors;

    BalloonColor ColorType = BalloonColor::BLUE;
    float speed = 0;
    float amplitudeX = 4;
    float amplitudeSpeed = 2;
    bool hitFlg = false;

    void Init(BalloonColor _color);
    void Update() override;
    void FixedUpdate() override;
    void Hit();
};
