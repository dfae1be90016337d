#pragma once
// A camera component: looks along its object's +z (left-handed, y up) and draws the renderers
// on the layers of its culling mask into its viewport of the game screen.
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ray.h"

namespace engine {

class RenderTexture;
class RenderWorld;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera : public Component {
    ENGINE_COMPONENT(Camera)
public:
    Camera() = default;
    Camera(const Camera& o);
    ~Camera() override;

    bool orthographic = true;
    float orthographicSize = 5.0f;  // half the view height, world units
    float fieldOfView = 60.0f;      // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Rect rect{0, 0, 1, 1};  // viewport as fractions of the screen, origin bottom left
    Color backgroundColor = Color::Hex(0x1E2A3A);
    CameraClearFlags clearFlags = CameraClearFlags::SolidColor;
    int cullingMask = -1;  // bit n shows layer n
    float depth = 0;       // lower depths draw first
    // Sprite-toolkit setting: when the height is above 0 the camera is orthographic and one world
    // unit is one pixel of this native resolution (the width follows the viewport's aspect).
    float nativeResolutionWidth = 0;
    float nativeResolutionHeight = 0;
    // Draws into this picture instead of the screen (the viewport is then a part of it).
    std::shared_ptr<RenderTexture> targetTexture;

    bool isOrthographic() const { return orthographic || nativeResolutionHeight > 0; }
    float effectiveOrthographicSize() const;
    // The viewport in pixels of the screen (or of the target texture), clamped to it.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask & (1 << layer)) != 0; }

    // Camera space: x right, y up, z along the view (the distance in front of the camera).
    Matrix4x4 worldToCameraMatrix() const;
    Matrix4x4 cameraToWorldMatrix() const;
    // Screen points are in screen pixels (origin bottom left) with z = distance along the view.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    // From the near plane through the screen point, unit direction.
    Ray ScreenPointToRay(Vector3 screen) const;
    Ray ViewportPointToRay(Vector3 viewport) const;
    // Screen pixels per world unit at a distance along the view.
    float PixelsPerUnitAt(float distance) const;

    void OnEnable() override;
    void OnDisable() override;

    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // The camera drawing right now (inside before-render callbacks), or null.
    static Camera* current();
    // Enabled cameras in depth order.
    static std::vector<Camera*> allCameras();

private:
    friend class RenderWorld;
    Vector3 ViewportToCamera(Vector3 viewport) const;
    RenderWorld* world_ = nullptr;
};

}  // namespace engine
