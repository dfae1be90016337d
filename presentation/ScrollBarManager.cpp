/*
 * Update turns finger 0 into a knob position: a press on the knob or background takes hold,
 * movement drags, and release lets go. The value is not stored but derived from the knob's
 * distance to the start anchor, and SetKnobValue does the reverse. The bar length is cached, so
 * UpdateBarLength has to run again after an anchor moves.
 */
#include "presentation/ScrollBarManager.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "framework/TouchManager.h"

using engine::Vector3;

void ScrollBarManager::UpdateBarLength() {
    if (!scrollStartAnchor || !scrollEndAnchor) return;
    barLength = Vector3::Distance(scrollEndAnchor->position(), scrollStartAnchor->position());
}

float ScrollBarManager::GetScrollValue() const {
    if (!scrollStartAnchor || !knob) return 0;
    // A length of 0 is replaced by 1 to avoid dividing by zero. With a length of 200 and the knob
    // 50 from the start, the value is 0.25.
    float len = barLength == 0 ? 1.0f : barLength;
    return Vector3::Distance(scrollStartAnchor->position(), knob->position()) / len;
}

void ScrollBarManager::SetKnobValue(float _value) {
    if (!scrollStartAnchor || !scrollEndAnchor || !knob) return;
    Vector3 s = scrollStartAnchor->position(), e = scrollEndAnchor->position();
    // The value is not clamped here; Update later pulls the knob's x back between the anchors.
    knob->set_position(s + (e - s) * _value);
}

void ScrollBarManager::FollowFinger() {
    TouchManager* touch = TouchManager::Instance();
    if (!touch || !knob || !scrollStartAnchor || !scrollEndAnchor) return;
    Vector3 s = scrollStartAnchor->position(), e = scrollEndAnchor->position();
    Vector3 t = touch->GetTouchPos(TouchManager::TOUCH_TYPE::MAX, 0);
    Vector3 k = knob->position();
    k.x = std::min(e.x, std::max(s.x, t.x));
    knob->set_position(k);
    // On a level bar both anchors share one y, so this keeps the knob on their line wherever the
    // finger goes.
    k.y = std::min(e.y, std::max(s.y, t.y));
    knob->set_position(k);
}

void ScrollBarManager::Update() {
    TouchManager* touch = TouchManager::Instance();
    if (!touch) return;
    if (touch->CheckTouchDown(0)) {
        if (knob && touch->CheckHitObject(knob->gameObject(), -1)) {
            // A press on the knob leaves it where it is; a press on the background brings it to
            // the finger at once.
            isKnobTouch = true;
        } else if (background && touch->CheckHitObject(background->gameObject(), -1)) {
            isKnobTouch = true;
            FollowFinger();
        }
    }
    if (touch->CheckTouchUp(0)) {
        isKnobTouch = false;
        isKnobSlide = false;
    } else if (isKnobTouch) {
        if (touch->CheckTouchMove(0)) {
            FollowFinger();
            isKnobSlide = true;
        } else {
            isKnobSlide = false;
        }
    }
    if (knob && scrollStartAnchor && scrollEndAnchor) {
        Vector3 k = knob->position();
        float sx = scrollStartAnchor->position().x, ex = scrollEndAnchor->position().x;
        if (k.x < sx) k.x = sx;
        else if (k.x > ex) k.x = ex;
        knob->set_position(k);
    }
}
