/*
 * Holds the latest screen fit for the rest of the game to read. SetInit takes a screen size and a
 * camera and refreshes the stored sizes, rectangle and fit direction, which the getters then
 * return without recomputing. Until a fit has run, the sizes are 0 and the rectangle covers the
 * whole screen.
 */
#pragma once
// The screen fit: the reference screen is 750 x 1334 units; the sprite camera's native
// resolution and viewport follow from the device's screen size.
#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"
#include "engine/render/Camera.h"

namespace engine {
class Camera;
}

class GlobalCameraManager : public SingletonCustom<GlobalCameraManager> {
    ENGINE_COMPONENT(GlobalCameraManager)
public:
    enum class Orientation : int { PORTRAIT = 0, LANDSCAPE = 1, AUTO = 2 };
    // Widest view, in reference units, that ViewSetting allows; the full-screen fit ignores it.
    static constexpr float FITTED_MAX_WIDTH = 1000.0f;

    engine::Vector2 STANDARD_RESOLUTION{750, 1334};
    // The sprite camera set up at creation (scene setting), in the full-screen mode.
    engine::Ref<engine::Camera> mMainCameraToolkit;

    void Awake() override;

    void SetInit(int _width, int _heiht, engine::Camera* _camera, bool _fullScreen);
    void ViewSettingFullScreen(engine::Camera* _camera);
    void ViewSetting(engine::Camera* _camera);
    // These return the reference size, not the device's pixels (ScreenWidth) or the fitted units
    // (GameWidth).
    float GetWidth() const { return STANDARD_RESOLUTION.x; }
    float GetHeight() const { return STANDARD_RESOLUTION.y; }
    engine::Vector2 StandardResolution() const { return STANDARD_RESOLUTION; }
    float GetNativeWidth() const;
    float GetNativeHeight() const;
    engine::Camera* GetMainCamera() const { return mMainCameraToolkit.get(); }
    engine::Rect GetGlobalRect() const { return mGlobalRect; }
    // An override lasts until the next fit, which writes the rectangle anew.
    void SetGlobalRect(engine::Rect _rect) { mGlobalRect = _rect; }
    void SetCameraGlobalRect(engine::Camera* _camera) const;

    int ScreenWidth() const { return mScreenWidth; }
    int ScreenHeight() const { return mScreenHeight; }
    float GameWidth() const { return mGameWidth; }
    float GameHeight() const { return mGameHeight; }
    // The game size before the latest fit; 0 after the first one.
    float GameWidthBuf() const { return mGameWidthBuf; }
    float GameHeightBuf() const { return mGameHeightBuf; }
    Orientation NowOrientation() const { return nowOrientation; }
    bool IsPortrait() const { return nowOrientation == Orientation::PORTRAIT; }
    // True when the screen is wider in proportion than the reference, so the height sets the
    // scale.
    bool IsVerticalFull() const { return isVerticalFull; }

private:
    void Keep(engine::Camera* camera, float nativeW, float nativeH);
    int mScreenWidth = 0, mScreenHeight = 0;
    float mGameWidth = 0, mGameHeight = 0, mGameWidthBuf = 0, mGameHeightBuf = 0;
    engine::Rect mGlobalRect{0, 0, 1, 1};
    Orientation nowOrientation = Orientation::PORTRAIT;
    bool isVerticalFull = false;
};
