/*
 * Update writes the state once per frame and the queries read it, so callers should ask after it
 * has run. Most state is held in arrays indexed by finger number, and public methods check that
 * number with Valid before using it. The touch type selects which of a finger's stored positions
 * is meant. Results for a finger that is out of range are neutral ones, such as zero or MAX.
 */
#pragma once
// Touch state of up to four fingers this frame, in world units of the game camera, with the 3D
// collider under each finger. A finger number is the index in this frame's touch list: when an
// earlier touch ends, the later ones move down one number.
#include <array>

#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "framework/SingletonCustom.h"
#include "engine/render/Camera.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

class TouchManager : public SingletonCustom<TouchManager> {
    ENGINE_COMPONENT(TouchManager)
public:
    // DOWN, MOVE and UP double as indices into mTouchPos, so their values must stay 0 to 2. MAX
    // has no slot: as a state it means no touch, and as an argument to the position queries it
    // means the finger's current type.
    enum class TOUCH_TYPE : int { DOWN = 0, MOVE = 1, UP = 2, MAX = 3 };
    static constexpr int TOUCH_MAX = 4;

    // Scene settings.
    bool SHOW_TOUCH_MARKER = false;
    bool DebugFlg = false;
    float GizumoRadius = 50;
    // While this is unset, positions stay in pixels and no colliders are looked up.
    engine::Ref<engine::Camera> myCamera;
    engine::Ref<engine::Camera> mSpriteCamera;  // gives the native resolution

    void Awake() override;
    void Update() override;

    // Also true in the frame of the release, when the type is UP.
    bool TouchFlg(int _fingerNo) const { return Type(_fingerNo) != TOUCH_TYPE::MAX; }
    bool CheckTouchDown(int _fingerNo) const { return Type(_fingerNo) == TOUCH_TYPE::DOWN; }
    bool CheckTouchMove(int _fingerNo) const { return Type(_fingerNo) == TOUCH_TYPE::MOVE; }
    bool CheckTouchUp(int _fingerNo) const { return Type(_fingerNo) == TOUCH_TYPE::UP; }
    // Asking for MAX is true when the finger is not touching or its number is out of range.
    bool CheckTouchFlg(TOUCH_TYPE _type, int _fingerNo) const { return Type(_fingerNo) == _type; }
    engine::Vector3 GetTouchPos(TOUCH_TYPE _type, int _fingerNo) const;
    engine::Vector3 GetTouchPosPrev(TOUCH_TYPE _type, int _fingerNo) const;
    engine::Vector3 GetTouchPosToNativeScale(TOUCH_TYPE _type, int _fingerNo) const;
    engine::Vector3 GetDeltaPos(int _fingerNo) const;
    // Reads finger 0 and is not cleared on release, so it holds the last value written.
    engine::Vector3 GetMouseDeltaPos() const { return mTouchDeltaPos[0]; }
    int GetTouchCount() const;
    bool IsMultiTouch() const;
    float MoveLength(int _fingerNo) const;
    engine::Vector2 MoveVec2Length(int _fingerNo);
    engine::Vector3 MoveDir(int _fingerNo) const;
    // Measures in three dimensions, so a difference in depth adds to the length.
    static float Length(engine::Vector3 _obj, engine::Vector3 _target) { return engine::Vector3::Distance(_obj, _target); }
    static float Length(engine::Vector3 _vec) { return _vec.magnitude(); }
    engine::Vector2 DirVec2(engine::Vector3 _obj, engine::Vector3 _target);
    engine::Vector3 DirVec3(engine::Vector3 _obj, engine::Vector3 _target);
    float Rot(engine::Vector3 _obj, engine::Vector3 _target);
    bool CheckTouchInArea(engine::Vector3 _center, engine::Vector3 _size, int _fingerNo) const;
    float GetTouchTime(int _fingerNo) const { return Valid(_fingerNo) ? mTouchTime[_fingerNo] : 0.0f; }
    // The reference points at live state, which a later Update overwrites; copy it to keep it.
    const engine::RaycastHit& GetHitObj(int _fingerNo) const;
    bool CheckHitObject(const engine::GameObject* _checkObj, int _fingerNo) const;
    // Not const, because it builds its ray in mRay.
    bool CheckHitObject(engine::Camera* _checkCamera, const engine::GameObject* _checkObj, int _fingerNo);
    // Positions stored earlier are not converted to the new camera; they stay until overwritten.
    void SetCamera(engine::Camera* _camera) { myCamera = _camera; }

    // Folds an invalid number into MAX, so the checks above need no range test of their own.
    TOUCH_TYPE Type(int _fingerNo) const { return Valid(_fingerNo) ? mTouchType[_fingerNo] : TOUCH_TYPE::MAX; }

private:
    static bool Valid(int f) { return f >= 0 && f < TOUCH_MAX; }
    void UpdateFinger(engine::Vector3 p, int i, TOUCH_TYPE t);
    engine::Vector3 ScreenToWorld(engine::Vector2 pixels) const;
    engine::Vector3 WorldToScreen(engine::Vector3 world) const;

    engine::Ray mRay;
    // Hit from each finger's latest UpdateFinger, empty if nothing was hit.
    std::array<engine::RaycastHit, TOUCH_MAX> mHitObj{};
    bool mStartCheckFlg = true;
    bool mMultiTouchFlg = false;
    std::array<engine::Vector3, TOUCH_MAX> mTouchPosPrev{};
    // Per finger, the last position seen for DOWN, MOVE and UP, in that order.
    std::array<std::array<engine::Vector3, 3>, TOUCH_MAX> mTouchPos{};
    std::array<engine::Vector3, TOUCH_MAX> mTouchDeltaPos{};
    engine::Vector2 mNativeScale{1, 1};
    // Each entry is spelled out because zero-initialised ones would read as DOWN.
    std::array<TOUCH_TYPE, TOUCH_MAX> mTouchType{TOUCH_TYPE::MAX, TOUCH_TYPE::MAX, TOUCH_TYPE::MAX, TOUCH_TYPE::MAX};
    engine::Vector3 mCalcVector3, mCalcVector3Buf;
    engine::Vector2 mCalcVector2, mCalcVector2Buf;
    std::array<float, TOUCH_MAX> mTouchTime{};
    std::array<int, TOUCH_MAX> mTouchFingerNo{-1, -1, -1, -1};
};
