/*
 * Runs the attack as two chained routines: Play starts the charge, and the charge starts the shots
 * once the beam is lit, if a fighter is set. Both handles are kept so that Stop can end whichever
 * routine is still waiting, and each shot is put in its slot so that Stop can remove it. The beam
 * effect also serves as the muzzle, read anew for each shot, so the second follows a fighter that
 * has moved or turned since the first.
 */
#include "battle/fighter/CharacterSpecialAttack.h"

#include <cmath>

#include "battle/fighter/CharacterScript.h"
#include "battle/weapons/BulletScript.h"
#include "battle/weapons/SwordScript.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Layers.h"
#include "engine/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "presentation/AudioManager.h"

namespace {
void PlaySe(AudioManager::SE_INDEX se, float volume) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SePlay(se, false, 0, volume, 1, 0);
}
void StopEffect(engine::ParticleSystem* p) {
    if (p) p->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
}
}  // namespace

// The template shot is switched off because it is only a model to copy; _Shot switches each copy
// on.
void CharacterSpecialAttack::OnEnable() {
    StopEffect(handEffect.get());
    StopEffect(beamEffect.get());
    playAnimationMethod = {};
    shotMethod = {};
    if (bullet) bullet->gameObject()->SetActive(false);
}

void CharacterSpecialAttack::Play() {
    // Playing again during a charge starts over from the first wait, so two charges never overlap.
    if (playAnimationMethod) StopRoutine(playAnimationMethod);
    playAnimationMethod = StartRoutine(_PlayAnimation());
}

void CharacterSpecialAttack::Stop() {
    if (playAnimationMethod) StopRoutine(playAnimationMethod);
    playAnimationMethod = {};
    StopEffect(handEffect.get());
    StopEffect(beamEffect.get());
    if (shotMethod) StopRoutine(shotMethod);
    shotMethod = {};
    for (auto& shot : bulletObjs)
        if (shot) engine::Destroy(shot->gameObject());
}

engine::Routine CharacterSpecialAttack::_PlayAnimation() {
    co_await engine::WaitForSeconds(CHARGE_DELAY);
    if (handEffect) handEffect->Play();
    PlaySe(AudioManager::SE_INDEX::CHARGE, CHARGE_VOLUME);
    co_await engine::WaitForSeconds(CHARGE_TIME);
    StopEffect(handEffect.get());
    if (beamEffect) beamEffect->Play();
    PlaySe(AudioManager::SE_INDEX::BEAM_0, BEAM_VOLUME);
    if (chara) shotMethod = StartRoutine(_Shot());
}

engine::Routine CharacterSpecialAttack::_Shot() {
    // The span is shared among the slots: 1.5 s over 2 slots gives 0.75 s. More slots would fire
    // faster within the same span, not lengthen it.
    const float wait = SHOT_SPAN / static_cast<float>(bulletObjs.size());
    for (size_t i = 0; i < bulletObjs.size(); ++i) {
        // Tested for each shot, since the fighter or the effect may have gone during the wait.
        if (bullet && beamEffect && chara) {
            engine::Transform* muzzle = beamEffect->transform();
            // Beside the fighter, not under it: a collider under the fighter would belong to its
            // body and fly with it.
            engine::Transform* fighter = chara->transform();
            engine::Transform* parent = fighter->parent() ? fighter->parent() : muzzle->parent();
            engine::GameObject* go = engine::Instantiate(bullet->gameObject(), parent, false);
            go->SetActive(true);
            engine::Transform* t = go->transform();
            // An enemy's beam along (-1, 0, 0) gives atan2(0, -1), a turn of 180 degrees. Depth is
            // left out of the angle, but GunVector keeps the full direction.
            const engine::Vector3 dir = muzzle->forward();
            // The fight is flat: the shot flies along its own x, turned in the plane to the beam.
            t->set_rotation(engine::Quaternion::Euler(0, 0, std::atan2(dir.y, dir.x) * engine::Mathf::Rad2Deg));
            t->set_localScale(fighter->localScale());
            t->set_position(muzzle->position());
            auto* shot = go->GetComponent<BulletScript>();
            shot->GunVector = dir;
            shot->Sword = chara->Sword;
            if (!chara->myFlg) {
                // NameToLayer gives a negative number for an unknown layer; the shot then stays on
                // the template's layer.
                const int layer = engine::LayerMask::NameToLayer("EnemyDrawing");
                if (layer >= 0) go->set_layer(layer);
            }
            bulletObjs[i] = shot;
            if (chara->Sword) chara->Sword->ClearHitCount();
        }
        co_await engine::WaitForSeconds(wait);
    }
}
