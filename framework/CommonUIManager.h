#pragma once
// The display shared by every screen: the coin counter, the gain text that floats up into it
// after coins are won, and the options button.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/tween/DelayTween.h"
#include "framework/SingletonCustom.h"

class OptionDialog;
namespace engine {
class TextMesh;
}

class CommonUIManager : public SingletonCustom<CommonUIManager> {
    ENGINE_COMPONENT(CommonUIManager)
    ENGINE_METHODS(CommonUIManager, ::engine::Component, {Methods::PlaySeRateCountUp, &CommonUIManager::PlaySeRateCountUp})
public:
    // Names of the methods that messages and delayed calls reach.
    struct Methods {
        static constexpr const char* PlaySeRateCountUp = "PlaySeRateCountUp";
    };
public:
    static constexpr float GAIN_SHOW_DELAY = 1.0f;
    static constexpr float GAIN_START_Y = -50.0f;
    static constexpr float GAIN_END_BELOW_COUNTER = 20.0f;
    static constexpr float GAIN_MOVE_TIME = 1.0f;
    static constexpr float GAIN_FADE_TIME = 0.5f;
    static constexpr float COUNT_UP_TIME = 0.5f;
    static constexpr float COUNT_UP_DELAY = 0.5f;
    static constexpr float COUNT_UP_SE_INTERVAL = 0.1f;
    static constexpr float COUNT_UP_SE_VOLUME = 0.4f;

    // Scene settings.
    engine::Ref<engine::TextMesh> pointText;
    engine::Ref<engine::TextMesh> addPointText;
    engine::Ref<engine::GameObject> optionButtonObj;
    engine::Ref<OptionDialog> optionDialog;
    std::vector<engine::Ref<engine::GameObject>> hideRecordObj;

    CommonUIManager() = default;
    CommonUIManager(const CommonUIManager& o);

    void Awake() override;

    void SetPointText(int _score);
    void PlayAddPointAnim();
    void StopAddPointAnim();
    void SetActivePoint(bool _value);
    void SetPointObjPosY(float /*_posY*/) {}
    void SetActiveOptionButton(bool _value);
    void ClickOptionButton();
    void PlaySeRateCountUp();

    // The number the counter shows.
    int ShownPoint() const { return mShownPoint; }
    bool IsPlayVibe() const { return isPlayVibe; }

private:
    void ShowGain();
    void VibrateOnGain();
    void HideRecordObjects();

    bool isPlayVibe = false;
    // The count-up starts from this number, not from the counter's text.
    int mShownPoint = 0;
    std::vector<engine::TweenHandle> mAnim;
};
