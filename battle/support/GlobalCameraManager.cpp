/*
 * Fits the 750 x 1334 reference screen to the device, giving a camera native resolution and a
 * centred viewport rectangle. Awake runs the full-screen fit on the camera set in the scene;
 * SetInit reruns either fit for another size or camera. Both fits record sizes through Keep and
 * leave the rectangle in mGlobalRect, which reaches a camera only when SetCameraGlobalRect is
 * called afterwards.
 */
#include "battle/support/GlobalCameraManager.h"

#include <algorithm>

#include "engine/Screen.h"
#include "engine/render/Camera.h"

void GlobalCameraManager::Awake() {
    nowOrientation = Orientation::PORTRAIT;
    if (mMainCameraToolkit) {
        SetInit(engine::Screen::width(), engine::Screen::height(), mMainCameraToolkit.get(), true);
        SetCameraGlobalRect(mMainCameraToolkit.get());
    }
}

void GlobalCameraManager::SetInit(int _width, int _heiht, engine::Camera* _camera, bool _fullScreen) {
    // The camera passed here replaces the stored one, so GetNativeWidth and GetNativeHeight follow
    // it and return 0 after a null.
    mMainCameraToolkit = _camera;
    mScreenWidth = _width;
    mScreenHeight = _heiht;
    if (_fullScreen)
        ViewSettingFullScreen(_camera);
    else
        ViewSetting(_camera);
}

void GlobalCameraManager::Keep(engine::Camera* camera, float nativeW, float nativeH) {
    if (camera) {
        camera->nativeResolutionWidth = nativeW;
        camera->nativeResolutionHeight = nativeH;
    }
    // The outgoing game size moves to the Buf pair before being overwritten; this happens even
    // without a camera.
    mGameWidthBuf = mGameWidth;
    mGameHeightBuf = mGameHeight;
    mGameWidth = nativeW;
    mGameHeight = nativeH;
}

void GlobalCameraManager::ViewSettingFullScreen(engine::Camera* _camera) {
    mGlobalRect = {0, 0, 1, 1};
    const float W = static_cast<float>(mScreenWidth), H = static_cast<float>(mScreenHeight);
    // With no usable screen size the viewport stays full and the earlier native resolution is
    // kept, avoiding a division by zero below.
    if (W <= 0 || H <= 0) return;
    const float wScale = W / STANDARD_RESOLUTION.x, hScale = H / STANDARD_RESOLUTION.y;
    float scale, coveredW, coveredH;
    // The smaller scale wins and the other axis gains units: 1125 x 2436 gives scales 1.5 and
    // about 1.83, hence 750 x 1624.
    if (wScale > hScale) {
        scale = hScale;
        isVerticalFull = true;
        Keep(_camera, static_cast<float>(static_cast<int>(W / scale)), STANDARD_RESOLUTION.y);
        coveredW = W;
        coveredH = scale * STANDARD_RESOLUTION.y;
    } else {
        scale = wScale;
        isVerticalFull = false;
        Keep(_camera, STANDARD_RESOLUTION.x, static_cast<float>(static_cast<int>(H / scale)));
        coveredW = scale * STANDARD_RESOLUTION.x;
        coveredH = H;
    }
    const float wf = coveredW / W, hf = coveredH / H;
    mGlobalRect = {(1 - wf) * 0.5f, (1 - hf) * 0.5f, wf, hf};
}

void GlobalCameraManager::ViewSetting(engine::Camera* _camera) {
    mGlobalRect = {0, 0, 1, 1};
    const float W = static_cast<float>(mScreenWidth), H = static_cast<float>(mScreenHeight);
    if (W <= 0 || H <= 0) return;
    const float wScale = W / STANDARD_RESOLUTION.x, hScale = H / STANDARD_RESOLUTION.y;
    float scale = wScale > hScale ? hScale : wScale;
    isVerticalFull = wScale > hScale;
    float nativeW = STANDARD_RESOLUTION.x;
    // Extra width is shown only up to the cap; the rest becomes side bars. On 2668 x 2668 the
    // scale is 2, 1334 units are cut to 1000, and the viewport is about 0.75 wide starting near
    // 0.125.
    if (wScale > hScale) nativeW = std::min(W / scale, FITTED_MAX_WIDTH);
    Keep(_camera, static_cast<float>(static_cast<int>(nativeW)), STANDARD_RESOLUTION.y);
    const float wf = scale * nativeW / W, hf = scale * STANDARD_RESOLUTION.y / H;
    mGlobalRect = {(1 - wf) * 0.5f, (1 - hf) * 0.5f, wf, hf};
}

float GlobalCameraManager::GetNativeWidth() const { return mMainCameraToolkit ? mMainCameraToolkit->nativeResolutionWidth : 0.0f; }
float GlobalCameraManager::GetNativeHeight() const {
    return mMainCameraToolkit ? mMainCameraToolkit->nativeResolutionHeight : 0.0f;
}

void GlobalCameraManager::SetCameraGlobalRect(engine::Camera* _camera) const {
    if (_camera) _camera->rect = mGlobalRect;
}
