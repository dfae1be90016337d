/*
 * Declares a class of static functions over static data, so no instance is needed and every caller
 * shares the same buffers. DirVec2, Rot, PosRotation2D and GetGridPos return their result and also
 * store it, wholly or in part. Rot and PosRotation2D hand the stored value back when given
 * AXIS::NONE, and GetGridPos takes its depth from one. Nothing locks these values, so calls from
 * several threads would overwrite each other.
 */
#pragma once
// Geometry, projectile and random helpers, with shared scratch values that some screens use
// as temporaries within one call.
#include <chrono>
#include <vector>

#include "engine/Math.h"

namespace engine {
class GameObject;
}

class CalcManager {
public:
    // X, Y and Z must keep the values 0, 1 and 2, because CheckInSight uses them to index vector
    // components. NONE means no flattening there.
    enum class AXIS : int { X = 0, Y = 1, Z = 2, NONE = 3 };
    // Negative, so pass it to the projectile functions with _direct true.
    static constexpr float GRAVITY_SCALE = -9.80665f;

    // The values without Buf in their name are left to callers: apart from mCalcVector3List, no
    // method of this class reads or writes them.
    static inline engine::Vector3 mCalcVector3;
    static inline engine::Vector2 mCalcVector2;
    static inline int mCalcInt = 0;
    static inline float mCalcFloat = 0.0f;
    static inline const engine::Vector3 mVector3Zero = engine::Vector3::zero();
    // Holds the last point from PosRotation2D; its z carries over into GetGridPos.
    static inline engine::Vector3 mCalcVector3Buf;
    // DirVec2 writes both components, Rot only y, so after a mix of calls x and y may come from
    // different results.
    static inline engine::Vector2 mCalcVector2Buf;
    static inline float mCalcFloatBuf = 0.0f;
    static inline engine::Quaternion mCalcQuaternion;
    // Refilled by each GetGridPos call. The function returns a copy, so a caller's grid survives
    // the next call.
    static inline std::vector<engine::Vector3> mCalcVector3List;

    static float Length(engine::Vector3 obj, engine::Vector3 target);
    static float Length(const engine::GameObject* obj, const engine::GameObject* target);
    static float Length(engine::Vector2 obj, engine::Vector2 target);
    // Ignores z, unlike Length on the same points.
    static float Vec2Length(engine::Vector3 _obj, engine::Vector3 _target);
    static engine::Vector3 Vec3Center(engine::Vector3 _obj, engine::Vector3 _target) { return (_obj + _target) * 0.5f; }
    static engine::Vector2 Vec2Center(engine::Vector2 _obj, engine::Vector2 _target) { return (_obj + _target) * 0.5f; }
    // Positive when rhs lies counter-clockwise of lhs, with x right and y up: (1, 0) and (0, 1)
    // give 1. Parallel vectors give 0.
    static float Vec2Cross(engine::Vector2 lhs, engine::Vector2 rhs) { return lhs.x * rhs.y - lhs.y * rhs.x; }
    static engine::Vector2 DirVec2(engine::Vector3 obj, engine::Vector3 target);
    static engine::Vector2 DirVec2(const engine::GameObject* obj, const engine::GameObject* target);
    // _include applies to both ends: 5 in 5 to 10 passes with it and fails without it.
    static bool CheckRange(int _value, int _min, int _max, bool _include);
    static bool CheckRange(float _value, float _min, float _max, bool _include);
    static float AngleUsingVec(engine::Vector3 _center, engine::Vector3 _target);
    static bool CheckRotArea(engine::Vector3 _center, engine::Vector3 _traget, float _start, float _end);
    static engine::Vector3 PosRotation2D(engine::Vector3 _pos, engine::Vector3 _center, float _rot, AXIS _axis);
    static float Rot(engine::Vector3 _vec, AXIS _axis, bool _deg);
    static bool CheckInSight(engine::Vector3 _basePos, engine::Vector3 _targetPos, engine::Vector3 _sightVec,
                             float _sightAngle, float _sightLength, AXIS _axis);
    static std::vector<engine::Vector3> GetGridPos(int _row, int _column, float _wGap, float _hGap);
    static bool GetHalfProbability();
    static int ArraySum(const std::vector<int>& _array);
    static float ArraySum(const std::vector<float>& _array);
    // Weighted draw; -1 when nothing was picked (an empty table).
    static int GetRandomIndex(const std::vector<float>& _weightTable);
    // Converts the weights to float and uses the same draw as the float table.
    static int GetRandomIndex(const std::vector<int>& _weightTable);
    static std::chrono::system_clock::time_point RandomDateTime(std::chrono::system_clock::time_point _startDateTime,
                                                                std::chrono::system_clock::time_point _endDatetime);

    // Projectiles under gravity _g; _direct flips its sign.
    static float GetVelocityTopTime(float _velocity, float _g, bool _direct);
    static float GetVelocityTopPos(float _velocity, float _startHeight, float _g, bool _direct);
    // Gives the upward launch speed that just reaches _targetHeight above the start.
    static float GetVelocityTopVec(float _targetHeight, float _g, bool _direct);
    static float GetVelocityFallGroundTime(engine::Vector3 _velocity, engine::Vector3 _startPos, float _groundHeight, float _g,
                                           bool _direct);
    // Where the projectile comes down through height _y; the y of the result is _y itself, free of
    // rounding.
    static engine::Vector3 GetVelocityFallPositionY(engine::Vector3 _velocity, engine::Vector3 _startPos, float _y, float _g,
                                                    bool _direct);
    static engine::Vector3 GetVelocityTopPos(engine::Vector3 _velocity, engine::Vector3 _startPos, float _g, bool _direct);
    static engine::Vector3 GetVelocityTimeToPosition(engine::Vector3 _velocity, engine::Vector3 _startPos, float _time, float _g,
                                                     bool _direct);
    // The height comes out of the arc at the moment x reaches _x; the Z version below does the
    // same for depth.
    static engine::Vector3 GetVelocityFallPositionX(engine::Vector3 _velocity, engine::Vector3 _startPos, float _x, float _g,
                                                    bool _direct);
    static engine::Vector3 GetVelocityFallPositionZ(engine::Vector3 _velocity, engine::Vector3 _startPos, float _z, float _g,
                                                    bool _direct);
    static engine::Vector3 GetVelocityPositionVec(engine::Vector3 _startPos, engine::Vector3 _targetPos, float _time, float _g,
                                                  bool _direct);
};
