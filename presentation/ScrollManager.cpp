/*
 * Moves scrollObj's local position between a start and an end position by finger drag, by the
 * scroll bar's knob or by an automatic glide. Two states share that position: StateScrollCheck
 * handles input, and StateAutoScroll glides to autoScrollPos and then hands back. Start fixes
 * startPos, endPos and the length per axis, on which clamping, the scroll share and the anchor
 * search rely. Update refreshes the nearest anchor after the base class update, so input works
 * with the anchor found earlier.
 */
#include "presentation/ScrollManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Log.h"
#include "framework/TouchManager.h"
#include "presentation/ScrollBarManager.h"
#include "engine/World.h"

using engine::Vector3;
using SCROLL_TYPE = ScrollManager::SCROLL_TYPE;
using SCROLL_DIR = ScrollManager::SCROLL_DIR;

namespace {
bool IsVertical(SCROLL_TYPE t) { return t == SCROLL_TYPE::UP || t == SCROLL_TYPE::DOWN; }
bool IsHorizontal(SCROLL_TYPE t) { return t == SCROLL_TYPE::LEFT || t == SCROLL_TYPE::RIGHT; }
bool IsDepth(SCROLL_TYPE t) { return t == SCROLL_TYPE::NEAR || t == SCROLL_TYPE::FAR; }
// Senses that run toward +axis from start to end.
bool RunsPositive(SCROLL_TYPE t) { return t == SCROLL_TYPE::UP || t == SCROLL_TYPE::RIGHT || t == SCROLL_TYPE::FAR; }
// Stands in for a zero divisor when start and end coincide on an axis.
float NonZero(float len) { return len == 0.0f ? 1.0f : len; }
TouchManager* Touch() { return TouchManager::Instance(); }
}  // namespace

// The margin m widens the range at both ends. For DOWN with start 100, end 0 and m 10 the range is
// -10 to 110, so 120 comes back as 110.
float ScrollManager::ClampAxis(float v, SCROLL_TYPE type, float start, float end, float m) {
    float lo, hi;
    if (RunsPositive(type)) {
        lo = start - m;
        hi = end + m;
    } else {
        lo = end - m;
        hi = start + m;
    }
    // The end side first: with a reversed range the end wins.
    bool endIsHigh = RunsPositive(type);
    if (endIsHigh) {
        if (v > hi) return hi;
        if (v < lo) return lo;
    } else {
        if (v < lo) return lo;
        if (v > hi) return hi;
    }
    return v;
}

// The share of the way from start to end: DOWN from 0 over a length of 200 gives 0.25 at -50. It
// is not clamped, so it leaves 0 to 1 while the object is in the over-scroll margin.
float ScrollManager::AxisPer(float v, SCROLL_TYPE type, float start, float len) {
    len = NonZero(len);
    return RunsPositive(type) ? (v - start) / len : (start - v) / len;
}

Vector3 ScrollManager::ObjLocalPos() const { return scrollObj ? scrollObj->transform()->localPosition() : Vector3{}; }

void ScrollManager::SetObjLocalPos(Vector3 p) {
    if (scrollObj) scrollObj->transform()->set_localPosition(p);
}

void ScrollManager::Start() {
    if (!scrollObj) scrollObj = gameObject();
    scrollObjParent = scrollObj->transform()->parent();
    // The object's place at this moment becomes the start of the range, so it must already stand
    // there when Start runs.
    startPos = ObjLocalPos();
    touchDownObjPos = startPos;
    // The last paging anchor takes precedence over endAnchor as the end. With neither, endPos
    // keeps the value it had.
    if (!autoScrollAnchor.empty())
        endPos = autoScrollAnchor.back();
    else if (endAnchor)
        endPos = endAnchor->transform()->localPosition();
    isTouch = isAutoScroll = isDisable = isScroll = false;
    // These lengths carry no sign; the direction comes from the scroll type of each axis.
    maxScrollLength = {std::fabs(endPos.x - startPos.x), std::fabs(endPos.y - startPos.y), std::fabs(endPos.z - startPos.z)};
    autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
    isOver = 0;
    nowAnchorNo = 0;
    if (isScrollBar && scrollBarManager) scrollBarManager->SetKnobValue(0);
    SetState(nullptr, StateMethod::Bind(this, &ScrollManager::StateScrollCheck), 0);
}

void ScrollManager::Update() {
    StateBaseClass::Update();
    nowAnchorNo = CheckNowScrollAnchorNo();
    // While the finger holds the knob, the knob drives the list; writing the list's share back
    // would make the two steer each other. With several active axes the last one written here
    // decides the knob.
    if (isScrollBar && scrollBarManager && !isTouchScrollBarKnob) {
        if (scrollTypeVertical != SCROLL_TYPE::NONE)
            scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::VERTIVAL, scrollTypeVertical));
        if (scrollTypeHorizon != SCROLL_TYPE::NONE)
            scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::HORIZONTAL, scrollTypeHorizon));
        if (scrollTypeDepth != SCROLL_TYPE::NONE)
            scrollBarManager->SetKnobValue(GetNowScrollPer(SCROLL_DIR::BACK, scrollTypeDepth));
    }
}

void ScrollManager::StateScrollCheck() {
    // Both flags stop drag and bar input, but StateAutoScroll does not test them, so a running
    // glide carries on.
    if (isDisable || isAllDisable) return;
    ScrollBarOperation();
    ScrollOperation();
}

// A press inside the touch area takes hold, enough travel turns it into a scroll, and the finger's
// movement becomes the speed accele. The speed then decays, moves the object and is clamped, and
// after release the list settles by a glide.
void ScrollManager::ScrollOperation() {
    TouchManager* touch = Touch();
    if (!touch) return;
    if (touch->CheckTouchDown(0)) {
        touchDownObjPos = ObjLocalPos();
        // Remembered so that PagingTarget can tell whether the drag has already reached another
        // anchor.
        anchorNoWhenTouch = nowAnchorNo;
        if (!isTouch) {
            Vector3 p = transform()->position();
            // The area is given relative to this component's own transform, not to scrollObj: left
            // -100 and right 300 put the centre 100 to the right with a width of 400. Top must be
            // the larger of top and bottom.
            scrollTouchAreaCenterBuf = {p.x + (scrollTourchArea.left + scrollTourchArea.right) / 2,
                                        p.y + (scrollTourchArea.top + scrollTourchArea.bottom) / 2, p.z};
            scrollTouchAreaSizeBuf = {scrollTourchArea.right - scrollTourchArea.left,
                                      scrollTourchArea.top - scrollTourchArea.bottom, 0};
            if (touch->CheckTouchInArea(scrollTouchAreaCenterBuf, scrollTouchAreaSizeBuf, 0)) isTouch = true;
        }
    }
    bool released = touch->CheckTouchUp(0);
    if (released) {
        isTouch = false;
    } else if (touch->CheckTouchMove(0) && isTouch && !isScroll) {
        engine::Vector2 travel = touch->MoveVec2Length(0);
        // Both axes must reach their threshold, so an axis that should not matter needs a
        // threshold of 0. isScroll then outlives the release, so that coasting and settling below
        // can finish.
        if (travel.x >= effectiveNeedLength.x && travel.y >= effectiveNeedLength.y) isScroll = true;
    }
    if (released && !autoScrollAnchor.empty()) {
        isAutoScroll = true;
        // With paging anchors the list does not coast: a zero speed lets the test below start the
        // page move in the same frame.
        accele = Vector3::zero();
    }
    if (isTouch && isScroll) {
        // The speed is assigned, not added, so during a drag it follows the finger's latest
        // movement. Depth has no screen axis of its own and takes the finger's y.
        Vector3 d = touch->GetMouseDeltaPos();
        if (scrollTypeVertical == SCROLL_TYPE::UP) accele.y = d.y;
        if (scrollTypeVertical == SCROLL_TYPE::DOWN) accele.y = -d.y;
        if (scrollTypeHorizon == SCROLL_TYPE::LEFT) accele.x = d.x;
        if (scrollTypeHorizon == SCROLL_TYPE::RIGHT) accele.x = -d.x;
        if (scrollTypeDepth == SCROLL_TYPE::NEAR) accele.z = -d.y;
        if (scrollTypeDepth == SCROLL_TYPE::FAR) accele.z = d.y;
    }
    // Applied per call and not per second, during a drag too. A factor of 0.9 would turn a speed
    // of 10 into 9 and then 8.1.
    accele *= SCROLL_DECAY;
    if (scrollObj) scrollObj->transform()->Translate(accele, false);
    scrollOverLengthTemp = scrollOverLength;
    // The margin lets the object run past start or end by scrollOverLength; the settling step
    // brings it back.
    SetObjLocalPos(ClampPos(ObjLocalPos(), scrollOverLengthTemp));
    // This tests the plain start and end without the margin, so coasting stops once either is
    // reached. A drag sets accele anew on the next call and can still go on into the margin.
    if (IsOutScrollArea()) accele = Vector3::zero();

    if (isTouch || !isScroll) return;
    if (isAutoScroll) {
        if (accele.magnitude() <= startAutoScrollSpeed) ForcingMove(PagingTarget(true));
    } else if (accele.magnitude() <= startAutoScrollSpeed * 0.1f) {
        scrollOverLengthTemp = Vector3::zero();
        StartAutoScroll(ClampPos(ObjLocalPos(), scrollOverLengthTemp));
    }
}

// Picks the anchor to settle on from x alone, with higher numbers lying toward -x. With anchors at
// 0, -100 and -200, anchor 1 nearest and a needed length of 20, x -130 is 30 past it and gives
// anchor 2.
int ScrollManager::PagingTarget(bool checkTouchAnchor) const {
    if (autoScrollAnchor.empty()) return 0;
    // The stored number can be out of range after the anchor list was replaced by a shorter one.
    int now = ClampAnchorNo(nowAnchorNo);
    int target = now;
    float x = ObjLocalPos().x;
    float anchorX = autoScrollAnchor[static_cast<size_t>(now)].x;
    // With checkTouchAnchor the extra step is taken only if the nearest anchor is still the one at
    // the press. Otherwise a drag from anchor 0 to just past anchor 1 would go on to anchor 2.
    if (std::fabs(x - anchorX) > autoScrollNeedLength && (!checkTouchAnchor || now == anchorNoWhenTouch)) {
        int last = static_cast<int>(autoScrollAnchor.size()) - 1;
        target = x < anchorX ? std::min(now + 1, last) : std::max(now - 1, 0);
    }
    return target;
}

void ScrollManager::ScrollBarOperation() {
    if (!isScrollBar || !scrollBarManager) return;
    TouchManager* touch = Touch();
    // This is the hold state stored by the previous call and is refreshed at the end, so the
    // release is still handled here when the bar has already dropped its own flag.
    if (isTouchScrollBarKnob) {
        float value = scrollBarManager->GetScrollValue();
        if (scrollTypeVertical != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::VERTIVAL, value);
        if (scrollTypeHorizon != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::HORIZONTAL, value);
        if (scrollTypeDepth != SCROLL_TYPE::NONE) SetScrollPosPer(SCROLL_DIR::BACK, value);
        if (touch && touch->CheckTouchUp(0)) {
            if (!autoScrollAnchor.empty()) {
                // False skips the comparison with the anchor at the press, so distance from the
                // nearest anchor alone decides.
                ForcingMove(PagingTarget(false));
            } else {
                StartAutoScroll(ClampPos(ObjLocalPos(), Vector3::zero()));
            }
        }
    }
    bool knob = scrollBarManager->GetIsKnobTouch();
    // Taken only when the hold begins, so the anchor stays fixed for the whole drag of the knob.
    if (knob != isTouchScrollBarKnob && knob) anchorNoWhenTouch = nowAnchorNo;
    isTouchScrollBarKnob = knob;
}

void ScrollManager::StateAutoScroll() {
    Vector3 p = ObjLocalPos();
    Vector3 target = autoScrollPos;
    // Axes across the scroll direction take the object's current values, so an anchor that is
    // offset sideways does not shift the list.
    if (IsVertical(scrollTypeVertical)) {
        target.x = p.x;
        target.z = p.z;
    }
    if (IsHorizontal(scrollTypeHorizon)) {
        target.y = p.y;
        target.z = p.z;
    }
    if (IsDepth(scrollTypeDepth)) {
        target.x = p.x;
        target.y = p.y;
    }
    autoScrollPos = target;
    // Each step covers a fraction of the remaining distance: speed 10 and a frame of 0.02 cover a
    // fifth, so 100 left becomes 80 and then 64. The glide thus starts fast and slows down.
    p = p + (target - p) * (autoScrollSpeed * DELTA_TIME());
    SetObjLocalPos(p);
    // The easing creeps closer in ever smaller steps, so within stopAutoScrollLength the object is
    // set exactly on the target and input handling resumes.
    if (Vector3::Distance(p, target) <= stopAutoScrollLength) {
        SetObjLocalPos(target);
        isAutoScroll = false;
        SetState(nullptr, StateMethod::Bind(this, &ScrollManager::StateScrollCheck), 0);
        // Cleared with the speed so that StateScrollCheck does not at once settle again.
        isScroll = false;
        accele = Vector3::zero();
    }
}

// The target is taken as given; callers that want it inside the range clamp it first. A call
// during a glide redirects it.
void ScrollManager::StartAutoScroll(Vector3 target) {
    autoScrollPos = target;
    SetState(nullptr, StateMethod::Bind(this, &ScrollManager::StateAutoScroll), 0);
}

// An axis whose type is NONE passes through unchanged.
Vector3 ScrollManager::ClampPos(Vector3 p, Vector3 margin) const {
    if (scrollTypeVertical != SCROLL_TYPE::NONE) p.y = ClampAxis(p.y, scrollTypeVertical, startPos.y, endPos.y, margin.y);
    if (scrollTypeHorizon != SCROLL_TYPE::NONE) p.x = ClampAxis(p.x, scrollTypeHorizon, startPos.x, endPos.x, margin.x);
    if (scrollTypeDepth != SCROLL_TYPE::NONE) p.z = ClampAxis(p.z, scrollTypeDepth, startPos.z, endPos.z, margin.z);
    return p;
}

// True when an active axis is at or beyond its start or end, so resting exactly at the start
// counts too. isOver is rebuilt on each call: the end sets the bit of the opposite direction and
// the start sets the bit of the axis's own type. For DOWN with end -300, y -300 sets UP.
bool ScrollManager::IsOutScrollArea() {
    isOver = 0;
    Vector3 p = ObjLocalPos();
    auto bit = [](SCROLL_TYPE t) { return static_cast<int>(t); };
    switch (scrollTypeVertical) {
        case SCROLL_TYPE::DOWN:
            if (p.y <= endPos.y) isOver |= bit(SCROLL_TYPE::UP);
            else if (p.y >= startPos.y) isOver |= bit(SCROLL_TYPE::DOWN);
            break;
        case SCROLL_TYPE::UP:
            if (p.y >= endPos.y) isOver |= bit(SCROLL_TYPE::DOWN);
            else if (p.y <= startPos.y) isOver |= bit(SCROLL_TYPE::UP);
            break;
        default: break;
    }
    switch (scrollTypeHorizon) {
        case SCROLL_TYPE::RIGHT:
            if (p.x >= endPos.x) isOver |= bit(SCROLL_TYPE::LEFT);
            else if (p.x <= startPos.x) isOver |= bit(SCROLL_TYPE::RIGHT);
            break;
        case SCROLL_TYPE::LEFT:
            if (p.x <= endPos.x) isOver |= bit(SCROLL_TYPE::RIGHT);
            else if (p.x >= startPos.x) isOver |= bit(SCROLL_TYPE::LEFT);
            break;
        default: break;
    }
    switch (scrollTypeDepth) {
        case SCROLL_TYPE::NEAR:
            if (p.z <= endPos.z) isOver |= bit(SCROLL_TYPE::FAR);
            else if (p.z >= startPos.z) isOver |= bit(SCROLL_TYPE::NEAR);
            break;
        case SCROLL_TYPE::FAR:
            if (p.z >= endPos.z) isOver |= bit(SCROLL_TYPE::NEAR);
            else if (p.z <= startPos.z) isOver |= bit(SCROLL_TYPE::FAR);
            break;
        default: break;
    }
    return isOver != 0;
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<engine::Transform*>& _checkObj) {
    autoScrollAnchor.clear();
    // Positions are read now, so later moves of the transforms are not followed. A null entry
    // becomes the origin, which keeps the numbering of the others. The end of the scroll range is
    // not changed here.
    for (auto* t : _checkObj) autoScrollAnchor.push_back(t ? t->localPosition() : Vector3{});
    autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<Vector3>& _checkPos) {
    autoScrollAnchor = _checkPos;
    autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
}

void ScrollManager::SetAutoScrollAnchor(const std::vector<Vector3>& _checkPos, int _num) {
    // Asking for 5 of 3 positions stores 3, and a negative count stores none; both are logged.
    int n = std::clamp(_num, 0, static_cast<int>(_checkPos.size()));
    if (n != _num)
        engine::Log::Warning("SetAutoScrollAnchor: " + std::to_string(_num) + " anchors asked, " +
                             std::to_string(_checkPos.size()) + " given");
    autoScrollAnchor.assign(_checkPos.begin(), _checkPos.begin() + n);
    autoScrollAnchorBuf.assign(autoScrollAnchor.size(), Vector3{});
}

int ScrollManager::CheckNowScrollAnchorNo() {
    autoScrollAnchorBuf.resize(autoScrollAnchor.size());
    Vector3 p = ObjLocalPos();
    // Measured to the anchors as stored, the same positions that paging moves the list to.
    for (size_t i = 0; i < autoScrollAnchor.size(); ++i) {
        Vector3 e = autoScrollAnchor[i];
        // An axis that does not scroll takes the object's own value and so adds nothing to the
        // distance.
        if (scrollTypeHorizon == SCROLL_TYPE::NONE) e.x = p.x;
        if (scrollTypeVertical == SCROLL_TYPE::NONE) e.y = p.y;
        if (scrollTypeDepth == SCROLL_TYPE::NONE) e.z = p.z;
        autoScrollAnchorBuf[i] = e;
    }
    // The search starts with the full scroll length as its limit. If no anchor lies within it, the
    // previous number is kept.
    autoScrollAnchorDistance = maxScrollLength.magnitude();
    nowAnchorNoTemp = nowAnchorNo;
    for (size_t i = 0; i < autoScrollAnchorBuf.size(); ++i) {
        float d = Vector3::Distance(p, autoScrollAnchorBuf[i]);
        // On a tie the later anchor wins: halfway between anchors 0 and 1 gives 1.
        if (d <= autoScrollAnchorDistance) {
            autoScrollAnchorDistance = d;
            nowAnchorNoTemp = static_cast<int>(i);
        }
    }
    return nowAnchorNoTemp;
}

// The direction comes from the caller's _type. Anything but UP, FAR or LEFT on its axis is
// measured as DOWN, NEAR or RIGHT.
float ScrollManager::GetNowScrollPer(SCROLL_DIR _dir, SCROLL_TYPE _type) const {
    Vector3 p = ObjLocalPos();
    switch (_dir) {
        case SCROLL_DIR::VERTIVAL:
            return AxisPer(p.y, _type == SCROLL_TYPE::UP ? SCROLL_TYPE::UP : SCROLL_TYPE::DOWN, startPos.y, maxScrollLength.y);
        case SCROLL_DIR::BACK:
            return AxisPer(p.z, _type == SCROLL_TYPE::FAR ? SCROLL_TYPE::FAR : SCROLL_TYPE::NEAR, startPos.z, maxScrollLength.z);
        case SCROLL_DIR::HORIZONTAL:
            return AxisPer(p.x, _type == SCROLL_TYPE::LEFT ? SCROLL_TYPE::LEFT : SCROLL_TYPE::RIGHT, startPos.x, maxScrollLength.x);
    }
    return 0;
}

void ScrollManager::SetScrollPosPer(SCROLL_DIR _dir, float _percent) {
    Vector3 p = ObjLocalPos();
    // Reverses AxisPer: 0.25 of a length of 200, DOWN from 0, gives -50. The share is not clamped.
    auto place = [&](float start, float len, SCROLL_TYPE type) {
        return RunsPositive(type) ? start + len * _percent : start - len * _percent;
    };
    switch (_dir) {
        case SCROLL_DIR::VERTIVAL:
            if (scrollTypeVertical == SCROLL_TYPE::NONE) return;
            p.y = place(startPos.y, maxScrollLength.y, scrollTypeVertical);
            break;
        case SCROLL_DIR::HORIZONTAL:
            if (scrollTypeHorizon == SCROLL_TYPE::NONE) return;
            p.x = place(startPos.x, maxScrollLength.x, scrollTypeHorizon);
            break;
        case SCROLL_DIR::BACK:
            if (scrollTypeDepth == SCROLL_TYPE::NONE) return;
            p.z = place(startPos.z, maxScrollLength.z, scrollTypeDepth);
            break;
        default: return;
    }
    SetObjLocalPos(p);
}

// With an empty list this returns 0, which is no valid index, so callers test for an empty list
// first.
int ScrollManager::ClampAnchorNo(int _anchorNo) const {
    int last = static_cast<int>(autoScrollAnchor.size()) - 1;
    if (_anchorNo < 0 || _anchorNo > last) {
        engine::Log::Warning("アンカーがありません");
        return std::clamp(_anchorNo, 0, std::max(last, 0));
    }
    return _anchorNo;
}

void ScrollManager::ForcingMove(int _anchorNo) {
    // Without anchors there is nothing to move to.
    if (autoScrollAnchor.empty()) {
        engine::Log::Warning("アンカーがありません");
        return;
    }
    StartAutoScroll(autoScrollAnchor[static_cast<size_t>(ClampAnchorNo(_anchorNo))]);
}

// Unlike MovePos, this glides to the position without clamping it to the scroll range.
void ScrollManager::ForcingMove(Vector3 _pos) { StartAutoScroll(_pos); }

void ScrollManager::MovePos(Vector3 _pos) { StartAutoScroll(ClampPos(_pos, Vector3::zero())); }

void ScrollManager::MovePos(float _x, float _y, float _z) {
    // Storing the place as the glide target as well means that a glide in progress ends here
    // instead of pulling the object away.
    autoScrollPos = ClampPos(Vector3(_x, _y, _z), Vector3::zero());
    SetObjLocalPos(autoScrollPos);
}

void ScrollManager::MovePos(int _anchorNo) {
    if (autoScrollAnchor.empty()) {
        engine::Log::Warning("アンカーがありません");
        return;
    }
    // Jumps there at once, where ForcingMove with the same number would glide.
    SetObjLocalPos(autoScrollAnchor[static_cast<size_t>(ClampAnchorNo(_anchorNo))]);
}

// Straight-line distance from the place at the last press, so dragging back to it returns to 0.
float ScrollManager::GetScrollLength() const { return Vector3::Distance(touchDownObjPos, ObjLocalPos()); }

void ScrollManager::SetEndAnchorPos(float _localx, float _localy, float _localz) {
    if (endAnchor) {
        endAnchor->transform()->set_localPosition({_localx, _localy, _localz});
        endPos = endAnchor->transform()->localPosition();
    } else {
        endPos = {_localx, _localy, _localz};
    }
    // Must follow any change of endPos, since shares and the anchor search use these lengths.
    maxScrollLength = {std::fabs(endPos.x - startPos.x), std::fabs(endPos.y - startPos.y), std::fabs(endPos.z - startPos.z)};
    if (isScrollBar && scrollBarManager) scrollBarManager->SetKnobValue(0);
}

namespace {
// Scrolling is allowed in a fresh world.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    // The flag is shared by all managers, so without this a value set in one world would carry
    // over into the next.
    ScrollManager::SetAllDisableFlg(false);
});
}  // namespace
