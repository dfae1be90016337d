/*
 * Runs the cover as a small state machine that Update advances once per frame. STATE_FADE picks
 * the first state and opens a layer; the cover then turns opaque, the old screen is destroyed and
 * the next loaded behind it, and the cover fades out again. Each fade has a set-up state that
 * resets the clock and alpha, followed by a step state. mIntervalTime pauses the machine between
 * states, and mLoadingFlg decides whether screens are swapped at all.
 */
#include "framework/LoadingManager.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "framework/StateBaseClass.h"

// A copy starts idle and takes its own cover material at creation.
LoadingManager::LoadingManager(const LoadingManager& o)
    : engine::Component(o), FADE_TIME(o.FADE_TIME), mFade(o.mFade), originMaterial(o.originMaterial), mLoading(o.mLoading) {}

// Fading works on a private copy, so originMaterial keeps its colour. mCalcColor takes its red,
// green and blue from there, and the fades change only alpha.
void LoadingManager::Awake() {
    mFadeType = FADE_TYPE::NONE;
    if (mFade && originMaterial) {
        mFade->set_sharedMaterial(std::make_shared<engine::Material>(*originMaterial));
        mCalcColor = originMaterial->color;
    }
    mLoadingFlg = mFadeFlg = false;
    mIntervalTime = mLoadingTime = 0;
}

void LoadingManager::STATE_FADE(FADE_TYPE _type, bool _loadingflg, float _loadingTime, float _loadingDelay) {
    // Entering IN or OUT directly would skip the set-up and continue from the clock of the
    // previous fade. The immediate types pass through unchanged, as they have set-ups of their
    // own.
    if (_type == FADE_TYPE::IN) _type = FADE_TYPE::IN_INIT;
    if (_type == FADE_TYPE::OUT) _type = FADE_TYPE::OUT_INIT;
    mFadeType = _type;
    mLoadingFlg = _loadingflg;
    mFadeFlg = true;
    LOADING_TIME = _loadingTime;
    mIntervalTime = _loadingDelay;
    OpenLayer();
}

void LoadingManager::OpenLayer() {
    if (SceneManager* sm = SceneManager::Instance())
        sm->AddNowLayerCloseCallBack(SceneManager::LayerClose::Bind(this, &LoadingManager::LayerEnd));
}

bool LoadingManager::IsActive() const {
    SceneManager* sm = SceneManager::Instance();
    return sm && sm->GetNowLayerCloseCallBack() ==
                     SceneManager::LayerClose::Bind(const_cast<LoadingManager*>(this), &LoadingManager::LayerEnd);
}

void LoadingManager::Update() {
    // The frame that uses up the wait still returns. With 0.1 left and frames of 0.04, three
    // frames wait and the fourth runs the state.
    if (mIntervalTime > 0) {
        mIntervalTime -= engine::Time::unscaledDeltaTime();
        return;
    }
    switch (mFadeType) {
        case FADE_TYPE::IN: FadeAwayStep(); break;
        case FADE_TYPE::IN_INIT: FadeAwaySetUp(false); break;
        case FADE_TYPE::OUT: CoverStep(); break;
        case FADE_TYPE::OUT_INIT: CoverSetUp(false); break;
        case FADE_TYPE::OUT_IMMEDIATE: CoverSetUp(true); break;
        case FADE_TYPE::IN_IMMEDIATE: FadeAwaySetUp(true); break;
        case FADE_TYPE::NONE: break;
    }
}

void LoadingManager::ApplyColor() {
    if (mFade) mFade->material()->color = mCalcColor;
}

void LoadingManager::ShowCover(bool show) {
    if (mFade) mFade->gameObject()->SetActive(show);
}

void LoadingManager::CoverSetUp(bool immediate) {
    mCalcColor.a = immediate ? 1.0f : 0.0f;
    // Starting at FADE_TIME leaves one more pass through the timed branch of CoverStep, since its
    // test includes equality; the pass after that finishes.
    mLoadingTime = immediate ? FADE_TIME : 0.0f;
    ApplyColor();
    ShowCover(true);
    mFadeType = FADE_TYPE::OUT;
}

void LoadingManager::CoverStep() {
    if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += engine::Time::unscaledDeltaTime();
        mCalcColor.a = mLoadingTime / FADE_TIME;
    } else {
        // The last timed step can overshoot: at 0.6 of a 0.5 fade alpha is 1.2. This brings it
        // back to exactly 1.
        mCalcColor.a = 1;
        if (mLoadingFlg) {
            if (LOADING_TIME > 0) {
                mIntervalTime = LOADING_TIME;
                if (mLoading) {
                    mLoading->set_enabled(!isHideLoadingText);
                    mLoading->gameObject()->SetActive(!isHideLoadingText);
                }
                // A HideLoadingText request is used up by this wait, so the next one shows the
                // text again.
                isHideLoadingText = false;
            }
            // Done at full cover so the player doesn't see the screen vanish. LoadScene follows in
            // FadeAwaySetUp, after any LOADING_TIME wait.
            if (SceneManager* sm = SceneManager::Instance()) sm->DestroyScene(SceneManager::SceneType::MAX);
        }
        mFadeType = FADE_TYPE::IN_INIT;
    }
    ApplyColor();
}

void LoadingManager::FadeAwaySetUp(bool immediate) {
    if (mLoadingFlg) {
        if (SceneManager* sm = SceneManager::Instance()) sm->LoadScene(SceneManager::SceneType::MAX);
        StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
    }
    if (mLoading) mLoading->gameObject()->SetActive(false);
    mCalcColor.a = immediate ? 0.0f : 1.0f;
    mLoadingTime = immediate ? FADE_TIME : 0.0f;
    ApplyColor();
    ShowCover(true);
    // Also absorbs a long frame caused by the load, which would otherwise swallow part of the
    // fade.
    mIntervalTime = SWAP_HOLD_TIME;
    mFadeType = FADE_TYPE::IN;
}

void LoadingManager::FadeAwayStep() {
    if (mLoadingTime <= FADE_TIME) {
        mLoadingTime += engine::Time::unscaledDeltaTime();
        mCalcColor.a = 1 - mLoadingTime / FADE_TIME;
    } else {
        mFadeType = FADE_TYPE::NONE;
        mCalcColor.a = 0;
        mFadeFlg = false;
        ShowCover(false);
        // Closes the layer only while this cover's callback is the current one, so a layer opened
        // on top by the new screen isn't closed by mistake.
        if (IsActive()) {
            if (SceneManager* sm = SceneManager::Instance()) sm->CloseComplete();
        }
    }
    ApplyColor();
}
