/*
 * Converts points and rays between world, camera, viewport and screen space, and keeps an enabled
 * camera registered with the RenderWorld. World points pass through the inverse of the object's
 * pose, then the projection, to viewport fractions, and pixelRect turns those into pixels; the way
 * back runs the same steps in reverse. Matrices and rectangles are worked out afresh on each call,
 * so changed fields take effect at once. The static lookups go through RenderWorld::Find and cope
 * with there being no world.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/RenderWorld.h"

namespace engine {

// world_ is left out, so a copy starts unregistered even when the original is enabled. The target
// texture is shared, not duplicated. A new setting must be added to this list by hand or copies
// will lose it.
Camera::Camera(const Camera& o)
    : Component(o),
      orthographic(o.orthographic),
      orthographicSize(o.orthographicSize),
      fieldOfView(o.fieldOfView),
      nearClipPlane(o.nearClipPlane),
      farClipPlane(o.farClipPlane),
      rect(o.rect),
      backgroundColor(o.backgroundColor),
      clearFlags(o.clearFlags),
      cullingMask(o.cullingMask),
      depth(o.depth),
      nativeResolutionWidth(o.nativeResolutionWidth),
      nativeResolutionHeight(o.nativeResolutionHeight),
      targetTexture(o.targetTexture) {}

Camera::~Camera() {
    if (world_) world_->RemoveCamera(this);
}

void Camera::OnEnable() { RenderWorld::Get().AddCamera(this); }

void Camera::OnDisable() {
    if (world_) world_->RemoveCamera(this);
}

float Camera::effectiveOrthographicSize() const {
    // A native height of 640 gives 320, so the view is 640 units high and orthographicSize is
    // ignored.
    return nativeResolutionHeight > 0 ? nativeResolutionHeight * 0.5f : orthographicSize;
}

Rect Camera::pixelRect() const {
    float W = static_cast<float>(targetTexture ? targetTexture->width() : Screen::width());
    float H = static_cast<float>(targetTexture ? targetTexture->height() : Screen::height());
    // The edges are clamped, not the size: x = -0.25 with width 1 leaves 0 to 0.75, three quarters
    // of the target.
    float x0 = Mathf::Clamp01(rect.x), y0 = Mathf::Clamp01(rect.y);
    float x1 = Mathf::Clamp01(rect.x + rect.width), y1 = Mathf::Clamp01(rect.y + rect.height);
    return {x0 * W, y0 * H, std::max(0.0f, x1 - x0) * W, std::max(0.0f, y1 - y0) * H};
}

int Camera::pixelWidth() const { return Mathf::RoundToInt(pixelRect().width); }
int Camera::pixelHeight() const { return Mathf::RoundToInt(pixelRect().height); }

float Camera::aspect() const {
    Rect r = pixelRect();
    return r.height > 0 ? r.width / r.height : 1.0f;
}

Matrix4x4 Camera::cameraToWorldMatrix() const {
    const Transform* t = transform();
    if (!t) return Matrix4x4::Identity();
    // Unit scale keeps the object's own scale from stretching the view.
    return Matrix4x4::TRS(t->position(), t->rotation(), Vector3::one());
}

Matrix4x4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().Inverse(); }

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    Vector3 c = worldToCameraMatrix().MultiplyPoint3x4(world);
    float a = aspect();
    if (isOrthographic()) {
        float halfH = effectiveOrthographicSize();
        float halfW = halfH * a;
        return {0.5f + c.x / (2 * halfW), 0.5f + c.y / (2 * halfH), c.z};
    }
    float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    // Keeps the division finite for points in the camera's plane; points behind keep their
    // negative z, so callers should test the returned z.
    float z = std::fabs(c.z) > 1e-6f ? c.z : 1e-6f;
    return {0.5f + c.x / (2 * z * t * a), 0.5f + c.y / (2 * z * t), c.z};
}

// Undoes the projection of WorldToViewportPoint, taking v.z as the distance. In perspective a
// distance of 0 collapses every viewport point onto the camera's position.
Vector3 Camera::ViewportToCamera(Vector3 v) const {
    float a = aspect();
    if (isOrthographic()) {
        float halfH = effectiveOrthographicSize();
        return {(2 * v.x - 1) * halfH * a, (2 * v.y - 1) * halfH, v.z};
    }
    float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return {(2 * v.x - 1) * t * a * v.z, (2 * v.y - 1) * t * v.z, v.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 v) const {
    return cameraToWorldMatrix().MultiplyPoint3x4(ViewportToCamera(v));
}

Vector3 Camera::ScreenToViewportPoint(Vector3 s) const {
    Rect r = pixelRect();
    return {r.width > 0 ? (s.x - r.x) / r.width : 0.0f, r.height > 0 ? (s.y - r.y) / r.height : 0.0f, s.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 v) const {
    Rect r = pixelRect();
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Ray Camera::ViewportPointToRay(Vector3 v) const {
    Matrix4x4 toWorld = cameraToWorldMatrix();
    Vector3 origin = toWorld.MultiplyPoint3x4(ViewportToCamera({v.x, v.y, nearClipPlane}));
    // Orthographic rays are parallel and differ only in origin; perspective rays fan out from the
    // eye, which needs a near plane away from 0 to give a direction.
    if (isOrthographic()) return {origin, toWorld.MultiplyVector(Vector3::forward()).normalized()};
    Vector3 eye = toWorld.MultiplyPoint3x4(Vector3::zero());
    return {origin, (origin - eye).normalized()};
}

Ray Camera::ScreenPointToRay(Vector3 screen) const { return ViewportPointToRay(ScreenToViewportPoint(screen)); }

float Camera::PixelsPerUnitAt(float distance) const {
    Rect r = pixelRect();
    // Distance plays no part here: 720 pixels at size 5 give 72 pixels per unit.
    if (isOrthographic()) return r.height / (2 * std::max(1e-6f, effectiveOrthographicSize()));
    float t = std::tan(fieldOfView * Mathf::Deg2Rad * 0.5f);
    return r.height / (2 * std::max(1e-6f, distance) * std::max(1e-6f, t));
}

Camera* Camera::main() {
    RenderWorld* w = RenderWorld::Find();
    if (!w) return nullptr;
    // The search follows the order of cameras(), not depth order, so with several tagged cameras
    // depth does not decide.
    for (Camera* c : w->cameras())
        if (c->CompareTag("MainCamera")) return c;
    return nullptr;
}

Camera* Camera::current() {
    RenderWorld* w = RenderWorld::Find();
    return w ? w->currentCamera() : nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    RenderWorld* w = RenderWorld::Find();
    if (!w) return {};
    return w->SortedCameras();
}

}  // namespace engine
