#pragma once
// Short messages one after another: each fades in over a backdrop, stays, and fades out; later
// messages wait their turn.
#include <deque>
#include <string>

#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

namespace engine {
class BaseSprite;
class TextMesh;
}  // namespace engine

class ToastManager : public SingletonCustom<ToastManager> {
    ENGINE_COMPONENT(ToastManager)
public:
    enum class FADE_STATE : int { IN = 0, OUT = 1 };

    // Scene settings.
    float FADE_TIME = 0.3f;
    float FADE_ALPHA = 0.7f;
    float FADE_INTERVAL = 1.5f;
    engine::Ref<engine::BaseSprite> mBackFade;
    engine::Ref<engine::TextMesh> mToastText;

    void Awake() override;
    void Update() override;
    void ShowToast(const std::string& _text);

    size_t QueueLength() const { return mTextList.size(); }
    FADE_STATE State() const { return mFadeState; }
    float Alpha() const { return mColor.a; }

private:
    void SetText(const std::string& t);
    FADE_STATE mFadeState = FADE_STATE::IN;
    engine::Color mColor{0, 0, 0, 0};
    std::deque<std::string> mTextList;
    float mFadeTime = 0;
    float mIntervalTime = 0;
};
