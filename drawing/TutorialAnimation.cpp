/*
 * Runs two endless tweens between Show and Hide, with the saved played flag deciding whether Show
 * does anything.
 */
#include "drawing/TutorialAnimation.h"

#include "engine/render/TextMesh.h"
#include "engine/tween/DelayTween.h"
#include "framework/GameSaveData.h"

using engine::DelayTween;

void TutorialAnimation::Start() {
    if (rootObj) rootObj->SetActive(false);
}

void TutorialAnimation::Show() {
    if (GameSaveData::IsPlayedTutorial()) return;
    if (rootObj) rootObj->SetActive(true);
    if (fingerObj)
        DelayTween::MoveLocal(fingerObj.get(), FINGER_TO, FINGER_TIME)
            .SetEase(engine::EaseType::EaseInOutExpo)
            .SetLoop(engine::LoopType::Loop);
    if (text)
        DelayTween::Scale(text->gameObject(), TEXT_SCALE, TEXT_TIME)
            .SetEase(engine::EaseType::EaseInOutQuad)
            .SetLoop(engine::LoopType::PingPong);
}

void TutorialAnimation::Hide() {
    if (rootObj) rootObj->SetActive(false);
    // Both tweens loop without end, so each is killed on the same object Show started it on.
    if (fingerObj) DelayTween::Kill(fingerObj.get());
    if (text) DelayTween::Kill(text->gameObject());
    // Written even when Show never opened anything, so an early Hide also suppresses the tutorial
    // from then on.
    GameSaveData::SetPlayedTutorial(true);
}
