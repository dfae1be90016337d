#pragma once
// The invitation to the balloon mini game, opened over the result screen after certain wins.
// Its play button and its video button lead into the mini game; the state stays what it was
// (RESULT) while the panel is up. Its decline button is never shown: as built, the player leaves
// the panel only into the mini game.
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

class MiniGameManager : public SingletonCustom<MiniGameManager> {
    ENGINE_COMPONENT(MiniGameManager)
public:
    // Degrees per second the glow behind the offer turns.
    static constexpr float AFTERGLOW_SPEED = -20.0f;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> rewardButton;
    engine::Ref<engine::GameObject> playButton;
    engine::Ref<engine::GameObject> rewardFade;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::Transform> afterglow;

    // Whether the result screen's next button, after a win that raised the level to
    // `raisedLevel`, opens the invitation: A/B type B, levels won ending in 2 from 12 on.
    static bool IsDueAfterWin(int raisedLevel);

    void Awake() override;
    void Update() override;

    void Init();
    void Show();
    void Hide();
    bool IsShowing() const { return rootObj && rootObj->activeSelf(); }

    void ClickPlayButton();
    void ClickRewardButton();
    void ClickNoThanksButton();
    void CompleteRewardedVideo(bool _success);
};
