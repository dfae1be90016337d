/*
 * Sets a balloon up for its colour, moves it and reports its pop to the mini game scene. Update
 * raises it in local space by frame time, while FixedUpdate shifts it sideways in world space.
 * Init also clears hitFlg, which Hit uses to count a balloon once however many contacts arrive.
 */
#include "modes/MiniGameBalloon.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "presentation/AudioManager.h"

void MiniGameBalloon::Init(BalloonColor _color) {
    ColorType = _color;
    const auto c = static_cast<size_t>(_color);
    // The scene lists may be shorter than the colours, hence the size tests; SCALE and SPEED are
    // indexed directly, so the colour must be below COLOR_NUM.
    if (meshRenderer && c < materials.size()) meshRenderer->SetSprite(meshRenderer->collection(), materials[c]);
    if (explosionEffect && c < burstColors.size()) explosionEffect->main.startColor2 = burstColors[c];
    const float scale = SCALE[c];
    transform()->set_localScale({scale, scale, scale});
    speed = SPEED[c];
    amplitudeX = engine::Random::Range(2.0f, 4.0f);
    amplitudeSpeed = engine::Random::Range(1.0f, 2.0f);
    hitFlg = false;
}

void MiniGameBalloon::Update() {
    engine::Vector3 p = transform()->localPosition();
    p.y += speed * engine::Time::deltaTime();
    transform()->set_localPosition(p);
}

void MiniGameBalloon::FixedUpdate() {
    engine::Vector3 p = transform()->position();
    // The sine is added to the position at each physics step, so amplitudeX is the largest single
    // step, not the width of the sway.
    p.x += std::sin(engine::Time::time() * amplitudeSpeed) * amplitudeX;
    transform()->set_position(p);
}

void MiniGameBalloon::Hit() {
    if (hitFlg) return;
    if (explosionEffect) {
        engine::Transform* burst = explosionEffect->transform();
        // Moved out to the balloon's parent first, since hiding the balloon would hide a burst
        // still under it.
        burst->SetParent(transform()->parent(), true);
        burst->set_localScale({1, 1, 1});
        explosionEffect->Play();
    }
    gameObject()->SetActive(false);
    if (MiniGameScene* game = MiniGameScene::Find()) {
        game->AddGetPoint(ColorType, transform()->position());
        game->AddHitBalloonNum(ColorType);
    }
    hitFlg = true;
    const int pick = engine::Random::Range(0, 3);
    if (AudioManager* audio = AudioManager::Instance())
        audio->SePlay(pick == 1 ? AudioManager::SE_INDEX::BALLOON_1 : AudioManager::SE_INDEX::BALLOON_0, false, 0, HIT_VOLUME);
}
