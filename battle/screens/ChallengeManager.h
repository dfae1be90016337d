#pragma once
// The challenge offer: play the next fight in the first-person challenge mode, for a rewarded
// video under the A/B type E and for free otherwise. The only writer of the ACTIVE challenge
// state; the result screen and the hub set it back to NONE. Nothing in the game opens it yet.
// A video that fails or ends without a reward shows the decline button at once.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"

namespace engine {
class Transform;
}

class ChallengeManager : public SingletonCustom<ChallengeManager> {
    ENGINE_COMPONENT(ChallengeManager)
public:
    static constexpr float AFTERGLOW_SPEED = -20.0f;  // degrees per second
    static constexpr float NO_THANKS_DELAY = 2.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::Transform> afterglow;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    void Init();
    void ShowRewardButton();
    bool IsShown() const { return rootObj && rootObj->activeSelf(); }

    void ClickNoThanksButton();
    void ClickRewardButton();
    void ClickPlayButton();
    void CompleteRewardedVideo(bool _success);

private:
    engine::Routine ShowNoThanksButton();
    void StopNoThanksButton();
    engine::RoutineHandle showNoThanksButtonMethod;
};
