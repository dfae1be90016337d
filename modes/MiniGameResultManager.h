#pragma once
// The mini game's result: how many balloons of each colour were popped, the points paid as coins
// at once (one coin per point), and the offer to multiply them by the roulette's arrow through a
// rewarded video. The next button (and the no-thanks button) returns to the hub. The coins are
// paid once at opening; a successful video adds only the difference to the multiplied amount.
// When the video fails or ends without the reward, the next button comes up at once, so the
// player always has a way on without the multiplier.
#include <array>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/SingletonCustom.h"
#include "modes/MiniGameScene.h"

class ResultCoin;
class Roulette;
namespace engine {
class Sprite;
class TextMesh;
}  // namespace engine

class MiniGameResultManager : public SingletonCustom<MiniGameResultManager> {
    ENGINE_COMPONENT(MiniGameResultManager)
public:
    static constexpr float NO_THANKS_DELAY = 2.0f;
    static constexpr float VIDEO_DELAY = 1.0f;
    static constexpr float ADD_POINT_ANIM_DELAY = 0.7f;
    static constexpr float CRACKER_VOLUME = 0.6f;

    // Scene settings.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::Sprite> resultSprite;
    std::array<engine::Ref<engine::TextMesh>, MiniGameScene::COLOR_NUM> hitBalloonNumText;
    engine::Ref<engine::TextMesh> getPoint;
    engine::Ref<engine::TextMesh> rewardText_0;
    engine::Ref<engine::TextMesh> rewardText_1;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> doubleCoinsButton;
    engine::Ref<engine::GameObject> noThanksButton;
    engine::Ref<engine::GameObject> doubleCoinsFade;
    engine::Ref<engine::GameObject> confettiEffect;
    engine::Ref<ResultCoin> resultCoin;
    engine::Ref<Roulette> roulette;

    // State.
    int getPointNum = 0;
    bool clickDoubleCoinsButtonFlg = false;

    void Awake() override;
    void Update() override;

    void Show();
    void Hide();
    bool IsShowing() const { return rootObj && rootObj->activeSelf(); }

    void ClickNextButton();
    void ClickDoubleCoinsButton();
    void CompleteDoubleCoinsRewardedVideo(bool _success);

    // The multiplier under the arrow now (1 without a roulette).
    int Multiplier() const;

private:
    void PayCoins(int amount);
    void StopNoThanks();
    engine::Routine ShowNoThanks();
    engine::Routine AskVideo();
    engine::Routine AddPointAnim();
    engine::Routine Crackers();

    engine::RoutineHandle showNoThanksButtonMethod;
    engine::RoutineHandle askVideoMethod;
};
