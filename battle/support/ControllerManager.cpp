/*
 * Turns the tracker's fingers into a stick and taps. UpdateMethod does the work on controller 0
 * and its two slots, and the query methods only read the slots and the isMove and isTap indices it
 * leaves behind. A slot remembers its touch by finger index, and those indices shift as fingers
 * come and go, so the steps need their order: renumber for new fingers, follow, take and free
 * slots, move the knobs, and renumber for lifted fingers.
 */
#include "battle/support/ControllerManager.h"

#include <algorithm>

#include "battle/support/GlobalCameraManager.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/PlayerPrefs.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/TextMesh.h"
#include "framework/TouchManager.h"

using engine::Vector3;

namespace {
// The reference width, for a scene without a screen fit.
constexpr float kReferenceWidth = 750.0f;

bool SpaceHeld() { return engine::Input::GetKey(engine::KeyCode::Space); }
bool SpaceReleased() { return engine::Input::GetKeyUp(engine::KeyCode::Space); }
}  // namespace

ControllerManager::ControllerManager() {
    controllerData.resize(1);
    controllerData[0].touchData.resize(TOUCH_SLOTS);
}

bool ControllerManager::IsShowVirtualStick() { return engine::PlayerPrefs::GetInt(PREF_IS_SHOW_VIRTUAL_STICK, 1) == 1; }
void ControllerManager::set_IsShowVirtualStick(bool value) {
    engine::PlayerPrefs::SetInt(PREF_IS_SHOW_VIRTUAL_STICK, value ? 1 : 0);
}

ControllerManager::ControllerData* ControllerManager::Controller(int no) {
    return no >= 0 && no < static_cast<int>(controllerData.size()) ? &controllerData[static_cast<size_t>(no)] : nullptr;
}

const ControllerManager::ControllerData& ControllerManager::GetTouchData(int no) const {
    static const ControllerData none;
    return no >= 0 && no < static_cast<int>(controllerData.size()) ? controllerData[static_cast<size_t>(no)] : none;
}

const ControllerManager::TouchData* ControllerManager::MoveSlot(int no) const {
    const ControllerData& c = GetTouchData(no);
    if (c.isMove < 0 || c.isMove >= static_cast<int>(c.touchData.size())) return nullptr;
    return &c.touchData[static_cast<size_t>(c.isMove)];
}

bool ControllerManager::IsMove(int no) const { return MoveSlot(no) != nullptr; }
bool ControllerManager::IsTap(int no) const { return GetTouchData(no).isTap >= 0; }

Vector3 ControllerManager::GetMoveDir(int no) const {
    const TouchData* s = MoveSlot(no);
    if (!s) return Vector3::zero();
    const Vector3 d = s->nowPos - s->startPos;
    const Vector3 flat(d.x, 0, d.y);
    return flat == Vector3::zero() ? Vector3::zero() : flat.normalized();
}

float ControllerManager::GetMoveLength(int no) const {
    const TouchData* s = MoveSlot(no);
    if (!s) return 0.0f;
    return std::min(FINGER_MOVE_MAX, Vector3::Distance(s->startPos, s->nowPos)) / FINGER_MOVE_MAX;
}

// Takes the first right-half slot that is not the stick, whether still held or not, so the hold
// time can be read after the lift until the slot is cleared.
float ControllerManager::GetTapTime(int no) const {
    const ControllerData& c = GetTouchData(no);
    for (size_t i = 0; i < c.touchData.size(); ++i)
        if (static_cast<int>(i) != c.isMove && !c.touchData[i].isTouchLeft) return c.touchData[i].touchTime;
    return 0.0f;
}

// Frees a slot and drops isMove or isTap where it points at that slot. Positions and isTouchLeft
// stay as they were, and touchTimeBk goes only on request.
void ControllerManager::ClearSlot(ControllerData& c, int slot, bool bkReset) {
    TouchData& t = c.touchData[static_cast<size_t>(slot)];
    t.isTouch = false;
    t.touchTime = 0;
    t.fingerNo = -1;
    if (bkReset) t.touchTimeBk = 0;
    if (c.isMove == slot) c.isMove = -1;
    if (c.isTap == slot) c.isTap = -1;
}

void ControllerManager::ResetTapData(int no) {
    ControllerData* c = Controller(no);
    if (!c) return;
    for (int i = 0; i < static_cast<int>(c->touchData.size()); ++i)
        if (i == c->isTap || !c->touchData[static_cast<size_t>(i)].isTouchLeft) ClearSlot(*c, i, true);
}

void ControllerManager::ResetTouchData(int no, bool _bkReset) {
    ControllerData* c = Controller(no);
    if (!c) return;
    for (int i = 0; i < static_cast<int>(c->touchData.size()); ++i) ClearSlot(*c, i, _bkReset);
}

bool ControllerManager::CheckLeftArea(int _playerNo, Vector3 _pos) const {
    // Touch positions are world units around the camera, so the halves are measured from the
    // view's left edge.
    const GlobalCameraManager* fit = GlobalCameraManager::Find();
    const float width = fit && fit->GetNativeWidth() > 0 ? fit->GetNativeWidth() : kReferenceWidth;
    const engine::Camera* camera = fit ? fit->GetMainCamera() : nullptr;
    const float left = (camera ? camera->transform()->position().x : 0.0f) - width / 2;
    const float x = _pos.x - left;
    // With a width of 750 and the camera at x 0 the left edge is -375, so a touch at x -100 gives
    // 275 and lies in the left half. The middle line counts for either side.
    return _playerNo == 0 ? x <= width / 2 : x >= width / 2;
}

bool ControllerManager::CheckSameTouchPos(Vector3 a, Vector3 b) const {
    return Vector3::Distance(a, b) <= SAME_TOUCH_DISTANCE;
}

bool ControllerManager::CanTouch(int finger) const {
    if (!touchArea) return true;
    const TouchManager* touch = TouchManager::Find();
    return touch && touch->CheckHitObject(touchArea.get(), finger);
}

void ControllerManager::SetBtnText(int no, bool _action) {
    if (no < 0 || no >= static_cast<int>(stickObj.size())) return;
    if (const auto& t = stickObj[static_cast<size_t>(no)].btnText) t->set_text(_action ? ACTION_TEXT : SHOOT_TEXT);
}

void ControllerManager::ShowControllerButton() {
    for (const StickObj& s : stickObj)
        if (s.back) s.back->gameObject()->SetActive(true);
}

void ControllerManager::HideControllerButton() {
    for (const StickObj& s : stickObj)
        if (s.back) s.back->gameObject()->SetActive(false);
}

void ControllerManager::SetKnob(int no, Vector3 local) {
    if (no < 0 || no >= static_cast<int>(stickObj.size())) return;
    const StickObj& s = stickObj[static_cast<size_t>(no)];
    if (s.back && s.back->gameObject()->activeSelf() && s.stick) s.stick->set_localPosition(local);
}

void ControllerManager::UpdateMethod() {
    TouchManager* touch = TouchManager::Find();
    if (!touch || controllerData.empty()) return;
    const float dt = engine::Time::deltaTime();
    ControllerData& c = controllerData[0];
    const int slots = static_cast<int>(c.touchData.size());
    auto wentDown = [&](int f) { return touch->CheckTouchDown(f); };
    auto wentUp = [&](int f) { return touch->CheckTouchUp(f) || (f == 1 && SpaceReleased()); };

    // 1. A finger that went down takes an index an active slot still holds: the later touches moved up.
    for (int f = 0; f < FINGER_MAX; ++f) {
        if (!wentDown(f)) continue;
        bool held = false;
        for (const TouchData& t : c.touchData) held = held || (t.isTouch && t.fingerNo == f);
        if (!held) continue;
        // With slots on fingers 0 and 1, a new finger 0 makes them 1 and 2; a new finger 2 is held
        // by no slot and moves nothing.
        for (TouchData& t : c.touchData)
            if (t.isTouch && t.fingerNo >= f) ++t.fingerNo;
    }

    // 2. Follow the active slots; clear the free ones.
    for (int i = 0; i < slots; ++i) {
        TouchData& t = c.touchData[static_cast<size_t>(i)];
        if (!t.isTouch) {
            // Clearing a free slot each frame also ends its tap, so a tap set in step 3 is
            // readable until step 2 of the next call. touchTimeBk outlives it: at 0.25 s a frame
            // the third call after the release finds 0.5 s and zeroes it.
            ClearSlot(c, i, t.touchTimeResetTime >= KEPT_TIME_RESET);
            t.touchTimeResetTime += dt;
            continue;
        }
        const int f = t.fingerNo;
        // The frame in which Space is released still counts as touching, so that the slot of
        // finger 1 survives to step 3 and can become a tap there.
        const bool touching = touch->TouchFlg(f) || (f == 1 && SpaceHeld()) || SpaceReleased();
        if (!touching) {
            ClearSlot(c, i, false);
            continue;
        }
        t.touchTime += dt;
        t.touchTimeBk += dt;
        t.prevPos = t.nowPos;
        t.nowPos = touch->GetTouchPos(TouchManager::TOUCH_TYPE::MAX, f);
        const float moved = Vector3::Distance(t.startPos, t.nowPos);
        // The distance is taken from the start, so a move of (6, 8) is 10 and just makes the
        // stick. While one slot is the stick, no other can become it.
        if (c.isMove < 0 && t.isTouchLeft && moved >= STICK_START_MOVE) {
            c.isMove = i;
            SetKnob(0, Vector3::zero());
        } else if (i != c.isMove && !t.isTouchLeft && moved >= TAP_CANCEL_MOVE) {
            // A dropped touch keeps no finger index, so it cannot tap on its lift and must go down
            // again to take a slot.
            ClearSlot(c, i, false);
        }
    }

    // 3. New touches take a free slot; lifted ones free theirs, a right-half one as a tap.
    for (int f = 0; f < FINGER_MAX; ++f) {
        if (wentDown(f) && CanTouch(f)) {
            for (TouchData& t : c.touchData) {
                if (t.isTouch) continue;
                const Vector3 p = touch->GetTouchPos(TouchManager::TOUCH_TYPE::MAX, f);
                t.isTouch = true;
                t.fingerNo = f;
                t.touchTime = t.touchTimeBk = 0;
                t.startPos = t.nowPos = t.prevPos = p;
                t.isTouchLeft = CheckLeftArea(0, p);
                break;
            }
        }
        if (!wentUp(f)) continue;
        for (int i = 0; i < slots; ++i) {
            TouchData& t = c.touchData[static_cast<size_t>(i)];
            if (!t.isTouch || t.fingerNo != f) continue;
            // The slot is not passed to ClearSlot here: touchTime must stay readable together with
            // the tap until the next call.
            t.isTouch = false;
            t.fingerNo = -1;
            t.touchTimeResetTime = 0;
            if (i == c.isMove) c.isMove = -1;
            else if (!t.isTouchLeft) c.isTap = i;
        }
    }

    // 4. The knobs follow the stick.
    for (int s = 0; s < static_cast<int>(stickObj.size()); ++s) {
        const Vector3 d = GetMoveDir(0);
        // A finger 51 units out gives a length of 0.6 and a knob 51 units out; at 100 units the
        // length stops at 1 and the knob at 85. Without a stick both are 0 and the knob returns to
        // the centre.
        const float len = GetMoveLength(0) * STICK_MOVE_MAX;
        SetKnob(s, {d.x * len, d.z * len, 0});
    }

    // 5. The touches after a lifted one move down one index.
    for (int f = FINGER_MAX - 1; f >= 0; --f) {
        // Indices go from high to low so that lifts in the same frame add up: with 0 and 1 lifted,
        // a slot on 2 goes to 1 and then to 0. From low to high it would stop at 1. Free slots
        // hold -1 and are never moved.
        if (!touch->CheckTouchUp(f)) continue;
        for (TouchData& t : c.touchData)
            if (t.fingerNo > f) --t.fingerNo;
    }

    // 6. The stored switch shows or hides the whole stick.
    if (rootObj) rootObj->SetActive(IsShowVirtualStick());
}
