#pragma once
// The treasure-gauge screen: a treasure box whose fill gauge would grow towards a reward. Both
// gauge values are fixed at 0, so it shows an empty gauge for three seconds and then leads on as
// the result screen's next button does (the gift boxes when they are due, else the hub). Nothing
// in the game opens it yet.
#include <string>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/DelayTween.h"
#include "framework/SingletonCustom.h"

namespace engine {
class ClippedSprite;
class Sprite;
class TextMesh;
}  // namespace engine

class RewardTreasureManager : public SingletonCustom<RewardTreasureManager> {
    ENGINE_COMPONENT(RewardTreasureManager)
public:
    static constexpr float GAUGE_DELAY = 1.0f;
    static constexpr float GAUGE_TIME = 0.5f;
    static constexpr float LEAVE_DELAY = 3.0f;

    // Set in the scene.
    engine::Ref<engine::GameObject> rootObj;
    engine::Ref<engine::GameObject> treasureBoxGroup;
    engine::Ref<engine::GameObject> getSkinGroup;
    engine::Ref<engine::ClippedSprite> treasureBoxSprite;
    engine::Ref<engine::TextMesh> percentText;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::Sprite> afterglowSprite;
    engine::Ref<engine::GameObject> charaObj;

    void Awake() override;

    void Show();
    void Hide();
    void Init();
    bool IsShown() const { return rootObj && rootObj->activeSelf(); }
    // The box shows from the bottom up to _percent of its height.
    void SetTreasureBoxGauge(float _percent);
    void ClickNextButton();

    static int GetPrevGaugeNum() { return 0; }
    static int GetNowGaugeNum() { return 0; }
    static bool IsGetAll() { return false; }
    static std::string PercentText(float _percent);

private:
    // The gift boxes when due, else the hub.
    void LeadOn();
};
