/*
 * Update runs the button as three states: idle, held by one finger, and waiting after a click. An
 * idle button looks for a touch that begins on it, then follows that finger by id until it ends,
 * is cancelled or disappears. A release over the button sends the message and starts the wait,
 * during which touches are not read. The press factor is eased frame by frame and multiplied onto
 * the scale remembered from rest.
 */
#include "engine/ToolkitButton.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/BaseSprite.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteCollection.h"

namespace engine {

// The finger, the wait and the press factor are not listed, so they keep their defaults and the
// copy does not inherit a press.
ToolkitButton::ToolkitButton(const ToolkitButton& o)
    : Component(o),
      target(o.target),
      messageName(o.messageName),
      pressedWaitTime(o.pressedWaitTime),
      scaleTime(o.scaleTime),
      targetScale(o.targetScale),
      downSpriteName(o.downSpriteName),
      pressedSpriteName(o.pressedSpriteName),
      upSpriteName(o.upSpriteName),
      uiCamera(o.uiCamera),
      haveRestScale_(o.haveRestScale_),
      restScale_(o.restScale_),
      downId_(o.downId_),
      pressedId_(o.pressedId_),
      upId_(o.upId_) {}

// The ids are cached, so a changed name has no effect until this runs again. An empty name, or an
// object without a sprite or collection, gives -1, which ShowSprite ignores.
void ToolkitButton::UpdateSpriteIds() {
    auto* sprite = GetComponent<BaseSprite>();
    auto lookup = [&](const std::string& name) {
        if (name.empty() || !sprite || !sprite->collection()) return -1;
        return sprite->collection()->FindSpriteId(name);
    };
    downId_ = lookup(downSpriteName);
    pressedId_ = lookup(pressedSpriteName);
    upId_ = lookup(upSpriteName);
}

void ToolkitButton::ShowSprite(int id) {
    if (id < 0) return;
    if (auto* sprite = GetComponent<BaseSprite>()) sprite->SetSprite(id);
}

void ToolkitButton::OnEnable() {}

// A button hidden mid-press comes back at rest.
void ToolkitButton::OnDisable() {
    pressedFinger_ = -1;
    holdLeft_ = 0;
    if (haveRestScale_ && scaleFactor_ != 1.0f) transform()->set_localScale(restScale_);
    scaleFactor_ = 1;
}

bool ToolkitButton::Hits(Vector2 screen) const {
    Camera* cam = uiCamera ? uiCamera.get() : Camera::main();
    if (!cam) return false;
    RaycastHit hit;
    // The ray tests all layers, so a nearer collider on any layer covers the button.
    if (!Physics::Raycast(cam->ScreenPointToRay(Vector3(screen.x, screen.y, 0)), hit, std::numeric_limits<float>::infinity(),
                          Physics::AllLayers))
        return false;
    // The nearest collider under the finger must be this button's (or one below it).
    for (const Transform* t = hit.transform(); t; t = t->parent())
        if (t == transform()) return true;
    return false;
}

void ToolkitButton::ScaleTowards(float factor) {
    // At rest the object's scale is left alone for others to set.
    if (scaleFactor_ == factor && factor == 1.0f) return;
    float dt = Time::unscaledDeltaTime();
    // With a targetScale of 1.1, a scaleTime of 0.05 and a 0.01 second frame the step is 0.1 *
    // 0.01 / 0.05 = 0.02, so growing takes about five frames. A scaleTime of 0 gives a huge step
    // that the clamping below turns into a jump straight to the goal.
    float step = scaleTime > 0 ? (targetScale - 1.0f) * dt / scaleTime : 1e9f;
    // A targetScale below 1 makes the step negative; the branches below need its size only.
    if (step < 0) step = -step;
    if (scaleFactor_ < factor) scaleFactor_ = std::min(factor, scaleFactor_ + step);
    else if (scaleFactor_ > factor) scaleFactor_ = std::max(factor, scaleFactor_ - step);
    // Worked out from the rest scale each time, so rounding does not build up over many presses.
    transform()->set_localScale(restScale_ * scaleFactor_);
}

void ToolkitButton::Update() {
    if (holdLeft_ > 0) {
        holdLeft_ -= Time::unscaledDeltaTime();
        ScaleTowards(targetScale);
        if (holdLeft_ <= 0) ShowSprite(upId_);
        return;
    }
    const int count = Input::touchCount();
    if (pressedFinger_ < 0) {
        for (int i = 0; i < count; ++i) {
            Touch t = Input::GetTouch(i);
            if (t.phase == TouchPhase::Began && Hits(t.position)) {
                pressedFinger_ = t.fingerId;
                // The rest scale is read only when the press factor is 1. A press during the
                // shrink would otherwise take the enlarged scale as rest, and the button would
                // grow with repeated taps.
                if (scaleFactor_ == 1.0f) {
                    restScale_ = transform()->localScale();
                    haveRestScale_ = true;
                }
                ShowSprite(downId_);
                break;
            }
        }
    } else {
        bool found = false;
        for (int i = 0; i < count; ++i) {
            Touch t = Input::GetTouch(i);
            if (t.fingerId != pressedFinger_) continue;
            found = true;
            if (t.phase == TouchPhase::Ended) {
                pressedFinger_ = -1;
                if (Hits(t.position)) {
                    ShowSprite(pressedId_);
                    // The small minimum keeps the wait above 0 even for a pressedWaitTime of 0, so
                    // the next Update still enters the wait branch and shows the up sprite.
                    holdLeft_ = std::max(pressedWaitTime, 1e-4f);
                    GameObject* to = target ? target.get() : gameObject();
                    // The button's own state is set before the message goes out and Update returns
                    // right after it, so a receiver that disables the button does not have its
                    // reset overwritten.
                    if (!messageName.empty()) to->SendMessage(messageName);
                    return;
                }
                ShowSprite(upId_);
            } else if (t.phase == TouchPhase::Canceled) {
                pressedFinger_ = -1;
                ShowSprite(upId_);
            }
            break;
        }
        // A finger that is no longer listed ends the press without a message.
        if (!found) pressedFinger_ = -1;
    }
    ScaleTowards(pressedFinger_ >= 0 ? targetScale : 1.0f);
}

}  // namespace engine
