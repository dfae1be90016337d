/*
 * Turns the engine's touch list into per-finger state and answers questions about it. Each Update
 * marks all fingers as untouched, then passes every live touch through ScreenToWorld into
 * UpdateFinger, which stores its position and casts a ray for the collider under it. The position,
 * direction and hit queries work from that stored state, so they describe the latest Update.
 * Positions and hits are not erased when a finger lifts; the touch type is what tells whether they
 * are current.
 */
#include "framework/TouchManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

using engine::Vector2;
using engine::Vector3;

namespace {
const engine::RaycastHit kNoHit{};
constexpr float kRadToDeg = 57.29578f;
}  // namespace

void TouchManager::Awake() {
    mStartCheckFlg = true;
    mMultiTouchFlg = false;
    mTouchFingerNo.fill(-1);
    mTouchType.fill(TOUCH_TYPE::MAX);
    float nativeW = static_cast<float>(engine::Screen::width());
    float nativeH = static_cast<float>(engine::Screen::height());
    if (mSpriteCamera && mSpriteCamera->nativeResolutionHeight > 0) {
        nativeW = mSpriteCamera->nativeResolutionWidth;
        nativeH = mSpriteCamera->nativeResolutionHeight;
    }
    // Screen size over native size: a 1920 pixel wide screen with a native width of 1280 gives
    // 1.5. Without a usable sprite camera the native size is the screen size, and the scale is 1.
    mNativeScale = {engine::Screen::width() / (nativeW > 0 ? nativeW : 1.0f),
                    engine::Screen::height() / (nativeH > 0 ? nativeH : 1.0f)};
}

Vector3 TouchManager::ScreenToWorld(Vector2 pixels) const {
    // Without a camera pixels pass through unchanged, and WorldToScreen does the same, so the two
    // still undo each other.
    if (!myCamera) return Vector3(pixels.x, pixels.y, 0);
    return myCamera->ScreenToWorldPoint(Vector3(pixels.x, pixels.y, 0));
}

Vector3 TouchManager::WorldToScreen(Vector3 world) const {
    if (!myCamera) return world;
    return myCamera->WorldToScreenPoint(world);
}

void TouchManager::Update() {
    // Fingers with no touch this frame keep MAX, which the queries read as not touching.
    mTouchType.fill(TOUCH_TYPE::MAX);
    int count = engine::Input::touchCount();
    for (int i = 0; i < TOUCH_MAX; ++i) {
        if (i >= count) continue;
        engine::Touch touch = engine::Input::GetTouch(i);
        TOUCH_TYPE t;
        switch (touch.phase) {
            case engine::TouchPhase::Began:
                t = TOUCH_TYPE::DOWN;
                mTouchTime[i] = 0;
                break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary:
                t = TOUCH_TYPE::MOVE;
                mTouchTime[i] += engine::Time::deltaTime();
                break;
            case engine::TouchPhase::Ended:
            case engine::TouchPhase::Canceled:
                t = TOUCH_TYPE::UP;
                break;
            default:
                continue;
        }
        mTouchType[i] = t;
        UpdateFinger(ScreenToWorld(touch.position), i, t);
    }
}

void TouchManager::UpdateFinger(Vector3 p, int i, TOUCH_TYPE t) {
    int ti = static_cast<int>(t);
    if (t == TOUCH_TYPE::DOWN) {
        // A new press has no earlier position, so its first delta comes out as zero.
        mTouchPosPrev[i] = p;
        mTouchTime[i] = 0;
    } else {
        mTouchPosPrev[i] = mTouchPos[i][ti];
    }
    mTouchTime[i] += engine::Time::deltaTime();
    mTouchPos[i][ti] = p;
    // On UP the delta is left alone and still holds the last movement.
    if (t != TOUCH_TYPE::UP) mTouchDeltaPos[i] = p - mTouchPosPrev[i];
    // Seeds the MOVE slot so that the first move is measured from the press: DOWN at x 10, then
    // MOVE at x 13, gives a delta of 3. It also makes MoveLength 0 right after a press.
    if (t == TOUCH_TYPE::DOWN) mTouchPos[i][static_cast<int>(TOUCH_TYPE::MOVE)] = p;

    // Cleared before the cast, so a finger without a camera or a hit does not keep its old
    // collider.
    mHitObj[i] = engine::RaycastHit{};
    if (myCamera) {
        // Stored positions are in world units, so they go back to pixels before the ray is built.
        mRay = myCamera->ScreenPointToRay(WorldToScreen(mTouchPos[i][ti]));
        engine::Physics::Raycast(mRay, mHitObj[i]);
    }
}

Vector3 TouchManager::GetTouchPos(TOUCH_TYPE _type, int _fingerNo) const {
    if (!Valid(_fingerNo)) return Vector3::zero();
    if (_type == TOUCH_TYPE::MAX) {
        _type = mTouchType[_fingerNo];
        // MAX asks for the current type. If the finger has none, this must return here, since MAX
        // would index past the three position slots. An explicit type skips this test and gives
        // the last position stored for it, even after the finger has lifted.
        if (_type == TOUCH_TYPE::MAX) return Vector3::zero();
    }
    return mTouchPos[_fingerNo][static_cast<int>(_type)];
}

Vector3 TouchManager::GetTouchPosPrev(TOUCH_TYPE _type, int _fingerNo) const {
    if (!Valid(_fingerNo)) return Vector3::zero();
    if (_type == TOUCH_TYPE::MAX && mTouchType[_fingerNo] == TOUCH_TYPE::MAX) return Vector3::zero();
    // There is one previous position per finger, so the type matters only for the MAX test above.
    return mTouchPosPrev[_fingerNo];
}

Vector3 TouchManager::GetTouchPosToNativeScale(TOUCH_TYPE _type, int _fingerNo) const {
    Vector3 p = GetTouchPos(_type, _fingerNo);
    // Every call writes one line to the log.
    engine::Log::Info("native_x:" + std::to_string(mNativeScale.x) + " y:" + std::to_string(mNativeScale.y));
    return {p.x * mNativeScale.x, p.y * mNativeScale.y, p.z};
}

Vector3 TouchManager::GetDeltaPos(int _fingerNo) const { return Valid(_fingerNo) ? mTouchDeltaPos[_fingerNo] : Vector3::zero(); }

// Capped to the fingers tracked here, while IsMultiTouch looks at the uncapped count. Both ask the
// input directly and do not depend on Update.
int TouchManager::GetTouchCount() const { return std::min(TOUCH_MAX, engine::Input::touchCount()); }

bool TouchManager::IsMultiTouch() const { return engine::Input::touchCount() > 1; }

float TouchManager::MoveLength(int _fingerNo) const {
    // Uses the last MOVE position, so the point of release is not counted. An invalid finger
    // number gives zero for both ends and thus a length of 0.
    return Length(GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo), GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo));
}

Vector2 TouchManager::MoveVec2Length(int _fingerNo) {
    Vector3 d = GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo), m = GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo);
    // Absolute distances per axis, without direction: DOWN (10, 5) and MOVE (4, 9) give (6, 4).
    mCalcVector2Buf = {std::fabs(m.x - d.x), std::fabs(m.y - d.y)};
    return mCalcVector2Buf;
}

Vector3 TouchManager::MoveDir(int _fingerNo) const {
    return (GetTouchPos(TOUCH_TYPE::MOVE, _fingerNo) - GetTouchPos(TOUCH_TYPE::DOWN, _fingerNo)).normalized();
}

Vector2 TouchManager::DirVec2(Vector3 _obj, Vector3 _target) {
    Vector3 d = _target - _obj;
    // Depth is dropped before normalising, so (0, 0, 5) to (3, 4, 0) gives (0.6, 0.8).
    mCalcVector2Buf = Vector2(d.x, d.y).normalized();
    if (d == Vector3::zero()) mCalcVector2Buf = Vector2::zero();
    return mCalcVector2Buf;
}

Vector3 TouchManager::DirVec3(Vector3 _obj, Vector3 _target) {
    Vector3 d = _target - _obj;
    mCalcVector3Buf = d == Vector3::zero() ? Vector3::zero() : d.normalized();
    return mCalcVector3Buf;
}

float TouchManager::Rot(Vector3 _obj, Vector3 _target) {
    float rad = std::atan2(_target.y - _obj.y, _target.x - _obj.x);
    float deg = rad * kRadToDeg;
    // atan2 gives -180 to 180 degrees; a target straight below comes out as -90 and becomes 270.
    // The radians stored in the buffer are not shifted.
    if (deg < 0) deg += 360.0f;
    mCalcVector2Buf = {rad, deg};
    return deg;
}

bool TouchManager::CheckTouchInArea(Vector3 _center, Vector3 _size, int _fingerNo) const {
    Vector3 p = GetTouchPos(TOUCH_TYPE::MAX, _fingerNo);
    // _size is the full extent and the edges count as inside: centre 100 with size 40 accepts 80
    // to 120. Depth is ignored.
    return p.x >= _center.x - _size.x / 2 && p.x <= _center.x + _size.x / 2 && p.y >= _center.y - _size.y / 2 &&
           p.y <= _center.y + _size.y / 2;
}

// kNoHit outlives the call, so the returned reference is valid for a bad finger number too.
const engine::RaycastHit& TouchManager::GetHitObj(int _fingerNo) const { return Valid(_fingerNo) ? mHitObj[_fingerNo] : kNoHit; }

bool TouchManager::CheckHitObject(const engine::GameObject* _checkObj, int _fingerNo) const {
    if (!_checkObj) return false;
    auto hits = [&](int f) {
        // The hit of a lifted finger is still stored, so it counts only while the finger has a
        // type, which includes the frame of its release.
        if (mTouchType[f] == TOUCH_TYPE::MAX) return false;
        const engine::Collider* c = mHitObj[f].collider.get();
        return c && c->gameObject() == _checkObj;
    };
    // -1 means any finger.
    if (_fingerNo == -1) {
        for (int f = 0; f < TOUCH_MAX; ++f)
            if (hits(f)) return true;
        return false;
    }
    return Valid(_fingerNo) && hits(_fingerNo);
}

bool TouchManager::CheckHitObject(engine::Camera* _checkCamera, const engine::GameObject* _checkObj, int _fingerNo) {
    if (!_checkCamera || !_checkObj) return false;
    engine::Collider* collider = _checkObj->GetComponent<engine::Collider>();
    if (!collider) return false;
    mRay = _checkCamera->ScreenPointToRay(WorldToScreen(GetTouchPos(TOUCH_TYPE::MAX, _fingerNo)));
    engine::RaycastHit hit;
    // Tests this one collider alone, so objects in front of it do not block the hit, at whatever
    // distance it lies.
    return collider->Raycast(mRay, hit, std::numeric_limits<float>::infinity());
}
