/*
 * Works out distances, directions, angles, rotated points, weighted draws and projectile paths
 * from plain values. Overloads that take objects reduce them to world positions and share the
 * vector versions. The projectile functions build on one another: the landing time feeds the
 * landing point, and the position at a given time serves the crossings in x and z. They count up
 * as positive, so gravity has to be positive once G has applied its sign. Some functions also
 * leave their result in static buffers that later calls read, which makes call order matter there.
 */
#include "framework/CalcManager.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Random.h"

using engine::Vector2;
using engine::Vector3;

namespace {
constexpr float kDeg = 57.29578f;
// The formulas below subtract gravity themselves, so a negative constant such as GRAVITY_SCALE
// goes in with direct set: -9.80665 becomes 9.80665.
float G(float g, bool direct) { return direct ? -g : g; }
// A null object counts as standing at the world origin, so distances and directions to it still
// give a number.
Vector3 WorldPos(const engine::GameObject* go) { return go ? go->transform()->position() : Vector3::zero(); }
}  // namespace

float CalcManager::Length(Vector3 obj, Vector3 target) { return (target - obj).magnitude(); }
float CalcManager::Length(const engine::GameObject* obj, const engine::GameObject* target) {
    return Length(WorldPos(obj), WorldPos(target));
}
float CalcManager::Length(Vector2 obj, Vector2 target) { return (target - obj).magnitude(); }
float CalcManager::Vec2Length(Vector3 _obj, Vector3 _target) {
    return Vector2(_target.x - _obj.x, _target.y - _obj.y).magnitude();
}

// Going through the angle gives a unit vector without dividing by the length. Two equal points
// give angle 0, hence (1, 0), rather than NaN.
Vector2 CalcManager::DirVec2(Vector3 obj, Vector3 target) {
    float a = std::atan2(target.y - obj.y, target.x - obj.x);
    mCalcVector2Buf = Vector2(std::cos(a), std::sin(a));
    return mCalcVector2Buf;
}
Vector2 CalcManager::DirVec2(const engine::GameObject* obj, const engine::GameObject* target) {
    return DirVec2(WorldPos(obj), WorldPos(target));
}

bool CalcManager::CheckRange(int _value, int _min, int _max, bool _include) {
    return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}
bool CalcManager::CheckRange(float _value, float _min, float _max, bool _include) {
    return _include ? (_min <= _value && _value <= _max) : (_min < _value && _value < _max);
}

// Counter-clockwise degrees from straight up: a target above the centre gives 0, left 90, below
// 180, right 270. Between up and right the value is negative, -45 on the diagonal, so the scale
// runs from -90 to 270.
float CalcManager::AngleUsingVec(Vector3 _center, Vector3 _target) {
    return 90.0f + std::atan2(_center.y - _target.y, _center.x - _target.x) * kDeg;
}

// Both bounds are inclusive and nothing is wrapped, so they must be on the -90 to 270 scale of
// AngleUsingVec: the upper right quarter is -90 to 0, not 270 to 360.
bool CalcManager::CheckRotArea(Vector3 _center, Vector3 _traget, float _start, float _end) {
    float a = AngleUsingVec(_center, _traget);
    return _start <= a && a <= _end;
}

Vector3 CalcManager::PosRotation2D(Vector3 _pos, Vector3 _center, float _rot, AXIS _axis) {
    // Without an axis the inputs are ignored and the previous rotation's result comes back.
    if (_axis == AXIS::NONE) return mCalcVector3Buf;
    Vector3 d = _pos - _center;
    float r = _rot * engine::Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    Vector3 out = _pos;
    switch (_axis) {
        case AXIS::X:
            out.y = _center.y + d.y * c - d.z * s;
            out.z = _center.z + d.y * s + d.z * c;
            break;
        case AXIS::Y:
            out.x = _center.x + d.x * c + d.z * s;
            out.z = _center.z - d.x * s + d.z * c;
            break;
        case AXIS::Z:
            // The sine signs are the reverse of the X case, so positive angles turn clockwise with
            // x right and y up: a point one unit right of the centre, turned by 90, ends one unit
            // below it.
            out.x = _center.x + d.x * c + d.y * s;
            out.y = _center.y - d.x * s + d.y * c;
            break;
        case AXIS::NONE: break;
    }
    mCalcVector3Buf = out;
    return out;
}

float CalcManager::Rot(Vector3 _vec, AXIS _axis, bool _deg) {
    float a = 0.0f;
    switch (_axis) {
        case AXIS::Z: a = std::atan2(-_vec.x, _vec.y); break;
        case AXIS::Y: a = std::atan2(_vec.x, _vec.z); break;
        case AXIS::X: a = std::atan2(_vec.z, _vec.y); break;
        // Answers the stored y, which is the last angle computed here unless DirVec2 has since
        // overwritten it with a sine.
        case AXIS::NONE: return mCalcVector2Buf.y;
    }
    if (_deg) {
        a *= kDeg;
        // Only degrees are wrapped to be non-negative; radians stay within -pi to pi. About Z, the
        // vector (1, 0) gives -90 and so 270.
        if (a < 0.0f) a += 360.0f;
    }
    mCalcVector2Buf.y = a;
    return a;
}

bool CalcManager::CheckInSight(Vector3 _basePos, Vector3 _targetPos, Vector3 _sightVec, float _sightAngle,
                               float _sightLength, AXIS _axis) {
    if (_axis != AXIS::NONE) {
        // The axis value doubles as the component index. Zeroing that component in all three
        // vectors makes both the angle and the distance test run in the remaining plane.
        int i = static_cast<int>(_axis);
        _basePos[i] = 0.0f;
        _targetPos[i] = 0.0f;
        _sightVec[i] = 0.0f;
    }
    Vector3 toTarget = _targetPos - _basePos;
    // The sight angle is the full width of the cone: 60 accepts up to 30 degrees on either side.
    return Vector3::Angle(toTarget, _sightVec) <= _sightAngle * 0.5f && toTarget.magnitude() <= _sightLength;
}

// _row is the number of cells along x before y steps on: with _row 3, index 4 lands at (_wGap,
// _hGap). The z of each cell comes from mCalcVector3Buf, so an earlier PosRotation2D sets the
// depth.
std::vector<Vector3> CalcManager::GetGridPos(int _row, int _column, float _wGap, float _hGap) {
    mCalcVector3List.clear();
    if (_row <= 0 || _column <= 0) return mCalcVector3List;
    for (int i = 0; i < _row * _column; ++i)
        mCalcVector3List.emplace_back((i % _row) * _wGap, (i / _row) * _hGap, mCalcVector3Buf.z);
    return mCalcVector3List;
}

bool CalcManager::GetHalfProbability() { return engine::Random::Range(0, 2) == 0; }

int CalcManager::ArraySum(const std::vector<int>& _array) {
    int sum = 0;
    for (int v : _array) sum += v;
    return sum;
}

float CalcManager::ArraySum(const std::vector<float>& _array) {
    float sum = 0.0f;
    for (float v : _array) sum += v;
    return sum;
}

int CalcManager::GetRandomIndex(const std::vector<float>& _weightTable) {
    float r = engine::Random::Range(0.0f, ArraySum(_weightTable));
    for (size_t i = 0; i < _weightTable.size(); ++i) {
        // Walks the weights, taking each one off the draw. With weights 1 and 3, a draw of 2.5
        // passes the first, leaves 1.5 and picks index 1.
        if (r <= _weightTable[i]) return static_cast<int>(i);
        r -= _weightTable[i];
    }
    // Float rounding can leave a sliver past the last weight; that draw belongs to the last one
    // that can be drawn at all.
    for (size_t i = _weightTable.size(); i-- > 0;)
        if (_weightTable[i] > 0.0f) return static_cast<int>(i);
    return -1;
}

int CalcManager::GetRandomIndex(const std::vector<int>& _weightTable) {
    return GetRandomIndex(std::vector<float>(_weightTable.begin(), _weightTable.end()));
}

std::chrono::system_clock::time_point CalcManager::RandomDateTime(std::chrono::system_clock::time_point _startDateTime,
                                                                  std::chrono::system_clock::time_point _endDatetime) {
    // A reversed range answers its start instead of drawing over a negative span.
    if (_startDateTime > _endDatetime) return _startDateTime;
    using ms = std::chrono::duration<double, std::milli>;
    double span = std::chrono::duration_cast<ms>(_endDatetime - _startDateTime).count();
    double pick = engine::Random::Range(0.0f, static_cast<float>(span));
    return _startDateTime + std::chrono::duration_cast<std::chrono::system_clock::duration>(ms(pick));
}

float CalcManager::GetVelocityTopTime(float _velocity, float _g, bool _direct) { return _velocity / G(_g, _direct); }

float CalcManager::GetVelocityTopPos(float _velocity, float _startHeight, float _g, bool _direct) {
    return _velocity * _velocity / (2.0f * G(_g, _direct)) + _startHeight;
}

// Inverse of the scalar GetVelocityTopPos, with the height counted from the launch point: at
// gravity 10, a rise of 20 needs a speed of 20.
float CalcManager::GetVelocityTopVec(float _targetHeight, float _g, bool _direct) {
    return std::sqrt(2.0f * G(_g, _direct) * _targetHeight);
}

float CalcManager::GetVelocityFallGroundTime(Vector3 _velocity, Vector3 _startPos, float _groundHeight, float _g,
                                             bool _direct) {
    float g = G(_g, _direct);
    float top = _velocity.y * _velocity.y / (2.0f * g) + _startPos.y;
    // Time up to the apex plus time down from it, so this is the later, falling crossing. At
    // gravity 10, a launch at 10 from ground level peaks at 5 and takes 1 + 1 = 2 seconds. A
    // height above the apex makes the root NaN.
    return _velocity.y / g + std::sqrt((top - _groundHeight) * 2.0f * g) / g;
}

Vector3 CalcManager::GetVelocityFallPositionY(Vector3 _velocity, Vector3 _startPos, float _y, float _g, bool _direct) {
    float t = GetVelocityFallGroundTime(_velocity, _startPos, _y, _g, _direct);
    return {_startPos.x + t * _velocity.x, _y, _startPos.z + t * _velocity.z};
}

Vector3 CalcManager::GetVelocityTopPos(Vector3 _velocity, Vector3 _startPos, float _g, bool _direct) {
    // Must stay the same expression as the apex in GetVelocityFallGroundTime: the two then cancel,
    // the falling part is zero and the time is just the climb.
    float top = _velocity.y * _velocity.y / (2.0f * G(_g, _direct)) + _startPos.y;
    return GetVelocityFallPositionY(_velocity, _startPos, top, _g, _direct);
}

Vector3 CalcManager::GetVelocityTimeToPosition(Vector3 _velocity, Vector3 _startPos, float _time, float _g, bool _direct) {
    float g = G(_g, _direct);
    return _startPos + Vector3(_velocity.x * _time, _velocity.y * _time - 0.5f * g * _time * _time, _velocity.z * _time);
}

Vector3 CalcManager::GetVelocityFallPositionX(Vector3 _velocity, Vector3 _startPos, float _x, float _g, bool _direct) {
    // Horizontal speed is constant, so the distance gives the time. _velocity.x must not be zero;
    // if it points away from _x, the time is negative and the arc is followed backwards.
    return GetVelocityTimeToPosition(_velocity, _startPos, (_x - _startPos.x) / _velocity.x, _g, _direct);
}

Vector3 CalcManager::GetVelocityFallPositionZ(Vector3 _velocity, Vector3 _startPos, float _z, float _g, bool _direct) {
    return GetVelocityTimeToPosition(_velocity, _startPos, (_z - _startPos.z) / _velocity.z, _g, _direct);
}

// Solves GetVelocityTimeToPosition for the velocity; _time must not be zero. At gravity 10,
// reaching the same height after 2 seconds needs an upward speed of 20 / 2 = 10.
Vector3 CalcManager::GetVelocityPositionVec(Vector3 _startPos, Vector3 _targetPos, float _time, float _g, bool _direct) {
    float g = G(_g, _direct);
    return {(_targetPos.x - _startPos.x) / _time, (_targetPos.y - _startPos.y + 0.5f * g * _time * _time) / _time,
            (_targetPos.z - _startPos.z) / _time};
}
