/*
 * Awake chains delayed calls, each set up when the one before fires, so the times add up: trigger
 * on at 0.1 s, off at 0.4 s, object destroyed at 9.4 s. SetBom gives the trigger its width while
 * it still sleeps.
 */
#include "battle/gimmicks/GimmickExplosion.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tween/DelayTween.h"
#include "presentation/AudioManager.h"

void GimmickExplosion::Awake() {
    if (collider) collider->set_enabled(false);
    engine::GameObject* self = gameObject();
    engine::DelayTween::DelayedCall(self, WAKE_TIME, [this, self] {
        if (collider) collider->set_enabled(true);
        engine::DelayTween::DelayedCall(self, LIVE_TIME, [this, self] {
            if (collider) collider->set_enabled(false);
            engine::DelayTween::DelayedCall(self, CLEAR_TIME, [self] { engine::Destroy(self); });
        });
    });
}

void GimmickExplosion::OnTriggerEnter2D(engine::Collider2D* other) {
    // The chain's later switch-off then finds the trigger already off and changes nothing.
    if (other && other->gameObject()->CompareTag("Character") && collider) collider->set_enabled(false);
}

void GimmickExplosion::SetBom(Bom::BOM _bom) {
    bom = _bom;
    // A negative kind turns into a huge index, so the size checks below reject it too.
    const auto i = static_cast<size_t>(_bom);
    if (i < colliderSize.size() && collider) {
        collider->set_size({colliderSize[i], COLLIDER_HEIGHT});
    } else {
        engine::Log::Error("GimmickExplosion: no width for bomb kind " + std::to_string(static_cast<int>(_bom)));
    }
    if (i < explosionEffect.size() && explosionEffect[i]) explosionEffect[i]->SetActive(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(AudioManager::SE_INDEX::EXPLODE);
}
