/*
 * Shows queued messages one at a time by moving a single alpha value up and down. ShowToast
 * appends to the queue, and Update fades the front message in, holds it, fades it out, removes it
 * and loads the next. The front entry stays queued while it is on show, so an empty queue means
 * the display is free.
 */
#include "framework/ToastManager.h"

#include "engine/Engine.h"
#include "engine/render/BaseSprite.h"
#include "engine/render/TextMesh.h"

void ToastManager::Awake() {
    mTextList.clear();
    if (mBackFade) {
        mColor = mBackFade->color();
        mColor.a = 0;
    }
    mIntervalTime = 0;
}

void ToastManager::SetText(const std::string& t) {
    if (mToastText) mToastText->set_text(t);
}

void ToastManager::ShowToast(const std::string& _text) {
    if (mTextList.empty()) {
        SetText(_text);
        mFadeState = FADE_STATE::IN;
    }
    mTextList.push_back(_text);
}

void ToastManager::Update() {
    const float dt = engine::Time::deltaTime();
    mIntervalTime -= dt;
    if (mTextList.empty() || mIntervalTime > 0) return;
    mFadeTime += dt;
    // Keeps the divisions below valid when FADE_TIME is 0; such a fade ends within one update.
    const float fadeTime = FADE_TIME > 0 ? FADE_TIME : 1e-6f;
    float alpha = mColor.a;
    if (mFadeState == FADE_STATE::IN) {
        alpha = mFadeTime / fadeTime * FADE_ALPHA;
        if (mFadeTime >= FADE_TIME) {
            alpha = FADE_ALPHA;
            mFadeState = FADE_STATE::OUT;
            mFadeTime = 0;
            // Holds the message at full alpha, because Update returns early until this has run
            // down.
            mIntervalTime = FADE_INTERVAL;
        }
    } else {
        alpha = FADE_ALPHA * (1 - mFadeTime / fadeTime);
        if (mFadeTime >= FADE_TIME) {
            alpha = 0;
            mFadeTime = 0;
            mTextList.pop_front();
            if (!mTextList.empty()) {
                mFadeState = FADE_STATE::IN;
                SetText(mTextList.front());
            }
        }
    }
    mColor.a = alpha;
    if (mBackFade) mBackFade->set_color(mColor);
    if (mToastText) {
        engine::Color c = mColor;
        // Rescales to 0..1 for the text: a backdrop alpha of 0.35 out of 0.7 gives 0.5.
        c.a = FADE_ALPHA > 0 ? alpha / FADE_ALPHA : 0;
        mToastText->set_color(c);
    }
}
