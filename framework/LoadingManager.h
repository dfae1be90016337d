#pragma once
// The full-screen cover in front of a screen-template change. It runs on unscaled time so it
// moves while the game's time is stopped, and while a transition runs it sits on the layer-close
// stack with a callback that ignores every close request.
#include <memory>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SceneManager.h"

namespace engine {
class Renderer;
class Material;
}  // namespace engine

enum class LoadingFadeType : int { NONE = 0, IN = 1, IN_INIT = 2, OUT = 3, OUT_INIT = 4, OUT_IMMEDIATE = 5, IN_IMMEDIATE = 6 };

class LoadingManager : public engine::Component {
    ENGINE_COMPONENT(LoadingManager)
public:
    using FADE_TYPE = LoadingFadeType;
    static constexpr float SWAP_HOLD_TIME = 0.1f;  // at full cover after the swap

    LoadingManager() = default;
    LoadingManager(const LoadingManager& o);

    // Scene settings.
    float FADE_TIME = 0.5f;  // must be above 0: the fades divide by it
    engine::Ref<engine::Renderer> mFade;
    std::shared_ptr<engine::Material> originMaterial;
    engine::Ref<engine::Renderer> mLoading;

    float LOADING_TIME = 0;

    void Awake() override;
    void Update() override;

    void STATE_FADE(FADE_TYPE _type, bool _loadingflg, float _loadingTime, float _loadingDelay);
    bool GetFadeFlg() const { return mFadeFlg; }
    void HideLoadingText() { isHideLoadingText = true; }
    void STATE_PAUSE() {
        mFadeFlg = false;
        mFadeType = FADE_TYPE::NONE;
    }
    void LayerEnd(SceneManager::LayerCloseType /*_closeType*/) {}
    void OpenLayer();
    bool IsActive() const;

    FADE_TYPE FadeType() const { return mFadeType; }
    float CoverAlpha() const { return mCalcColor.a; }

private:
    void CoverSetUp(bool immediate);
    void CoverStep();
    void FadeAwaySetUp(bool immediate);
    void FadeAwayStep();
    void ApplyColor();
    void ShowCover(bool show);

    FADE_TYPE mFadeType = FADE_TYPE::NONE;
    engine::Color mCalcColor{0, 0, 0, 0};
    bool mLoadingFlg = false;
    bool mFadeFlg = false;
    float mIntervalTime = 0;
    float mLoadingTime = 0;
    bool isHideLoadingText = false;
};
