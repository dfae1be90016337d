/*
 * Plays the cut-scene by freezing the avatar's animator at speed 0 and letting it run only when
 * the charge is over, while timed waits switch the effect objects on and off. ChangeSkin provides
 * the avatar and its animator when the scene set none, so it has to come before Play for the pose
 * to move. The beam that Play lights stays on until Stop switches it off.
 */
#include "battle/fighter/CharacterSpecialMove.h"

#include "battle/fighter/CharacterAvater.h"
#include "engine/GameObject.h"
#include "engine/animation/Animator.h"
#include "presentation/AudioManager.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& go, bool v) {
    if (go) go->SetActive(v);
}
// Gives null for an effect the list lacks, and the caller then shows nothing. The result points
// into the list, and the charge effect's is held across waits, so the lists must not be resized
// during a play.
const engine::Ref<engine::GameObject>* At(const std::vector<engine::Ref<engine::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? &list[static_cast<size_t>(i)] : nullptr;
}
}  // namespace

int CharacterSpecialMove::BeamNo(int _getPoint) {
    switch (_getPoint) {
        case 30: return 1;
        case 40: return 2;
        case 50: return 3;
        default: return 0;
    }
}

void CharacterSpecialMove::OnEnable() {
    SetSpeed(0);
    for (auto& e : handEffect) SetActive(e, false);
}

void CharacterSpecialMove::SetSpeed(float speed) {
    if (animator) animator->speed = speed;
}

void CharacterSpecialMove::ChangeSkin() {
    // The avatar is made once; later calls only dress it again. If the source makes nothing, the
    // next call tries again.
    if (!avatar && avatarSource)
        if (engine::GameObject* made = avatarSource(transform())) {
            avatar = made->GetComponent<CharacterAvater>();
            animator = made->GetComponentInChildren<engine::Animator>();
            // OnEnable may have run before this animator existed, so the new one is frozen here.
            SetSpeed(0);
        }
    if (avatar) avatar->DressSavedSkin();
}

void CharacterSpecialMove::Play(bool _isSpecial, int _getPoint) {
    if (playRoutine) StopRoutine(playRoutine);
    playRoutine = StartRoutine(_PlayAnimation(_isSpecial, _getPoint));
}

void CharacterSpecialMove::Stop() {
    for (auto* list : {&normalBeamEffect, &specialBeamEffect})
        for (auto& e : *list) SetActive(e, false);
}

engine::Routine CharacterSpecialMove::_PlayAnimation(bool _isSpecial, int _getPoint) {
    const int beam = BeamNo(_getPoint);
    // An earlier play left the animator running at speed 1.
    SetSpeed(0);
    co_await engine::WaitForSeconds(STILL_TIME);
    const auto* charge = At(handEffect, _isSpecial ? 1 : 0);
    if (charge) SetActive(*charge, true);
    AudioManager* audio = AudioManager::Instance();
    if (audio) audio->SePlay(AudioManager::SE_INDEX::CHARGE, false, 0, 0.3f);
    co_await engine::WaitForSeconds(CHARGE_TIME);
    SetSpeed(1);
    co_await engine::WaitForSeconds(RELEASE_TIME);
    if (charge) SetActive(*charge, false);
    co_await engine::WaitForSeconds(CHARGE_STOP_TIME);
    // Reached 0.7 + 1.0 + 0.2 + 0.2 = 2.1 s after Play. A special move with 40 points lights
    // specialBeamEffect[2]; if that entry is absent, the sound still plays.
    if (const auto* b = At(_isSpecial ? specialBeamEffect : normalBeamEffect, beam)) SetActive(*b, true);
    if ((audio = AudioManager::Instance()))
        audio->SePlay(_isSpecial ? AudioManager::SE_INDEX::BEAM_1 : AudioManager::SE_INDEX::BEAM_0, false, 0, 0.5f);
    playRoutine = {};
}
