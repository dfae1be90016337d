/*
 * Implements the setters and adders through three helpers: Axis changes one component, Whole
 * writes a full vector, and Turn applies a rotation. Each public method only picks a helper and
 * the functions that read and write the property. A null transform is ignored throughout. Axis and
 * Whole also leave the vector they wrote in the static mCalcVector3, which is shared by all
 * transforms and replaced by the next such call.
 */
#include "framework/TransformExtension.h"

#include <cmath>

using engine::Transform;
using engine::Vector3;

namespace {
// Reads a vector property, changes one axis (set or add), writes it back.
template <class Get, class Set>
void Axis(Transform* t, int axis, float v, bool add, Get get, Set set) {
    // This test covers every single-axis method below, which pass their pointer on unchecked.
    if (!t) return;
    Vector3 p = get(t);
    // The other two components are written back as read. With (1, 2, 3), axis 1 and v 5, set gives
    // (1, 5, 3) and add gives (1, 7, 3).
    p[axis] = add ? p[axis] + v : v;
    TransformExtension::mCalcVector3 = p;
    set(t, p);
}

// Free functions with matching signatures let Axis and Whole take any property as an argument.
Vector3 Pos(Transform* t) { return t->position(); }
void SetPos(Transform* t, Vector3 v) { t->set_position(v); }
Vector3 LocalPos(Transform* t) { return t->localPosition(); }
void SetLocalPos(Transform* t, Vector3 v) { t->set_localPosition(v); }
Vector3 Scale(Transform* t) { return t->localScale(); }
void SetScale(Transform* t, Vector3 v) { t->set_localScale(v); }
// Serves as the reader for both the world and the local single-axis angle setters.
Vector3 LocalEuler(Transform* t) { return t->localEulerAngles(); }
void SetEuler(Transform* t, Vector3 v) { t->set_eulerAngles(v); }
void SetLocalEuler(Transform* t, Vector3 v) { t->set_localEulerAngles(v); }

// Replaces all three components without reading the old ones.
void Whole(Transform* t, Vector3 v, void (*set)(Transform*, Vector3)) {
    if (!t) return;
    TransformExtension::mCalcVector3 = v;
    set(t, v);
}

void Turn(Transform* t, Vector3 euler) {
    // Applies a rotation on top of the present one instead of adding numbers to the stored angles.
    // It does not touch mCalcVector3.
    if (t) t->Rotate(euler, false);
}

float Wrap360(float a) {
    // fmod keeps the sign of its input, so negative results need the shift: -90 becomes 270, while
    // 725 becomes 5.
    a = std::fmod(a, 360.0f);
    if (a < 0.0f) a += 360.0f;
    return a >= 360.0f ? 0.0f : a;  // a tiny negative angle rounds up to 360
}
}  // namespace

void TransformExtension::SetPosition(Transform* t, float x, float y, float z) { Whole(t, {x, y, z}, SetPos); }
void TransformExtension::SetPositionX(Transform* t, float v) { Axis(t, 0, v, false, Pos, SetPos); }
void TransformExtension::SetPositionY(Transform* t, float v) { Axis(t, 1, v, false, Pos, SetPos); }
void TransformExtension::SetPositionZ(Transform* t, float v) { Axis(t, 2, v, false, Pos, SetPos); }
void TransformExtension::AddPosition(Transform* t, float x, float y, float z) {
    // The null test is needed here as well, because t->position() is evaluated before Whole can
    // check the pointer. The local position and scale adders below do the same.
    if (t) Whole(t, t->position() + Vector3(x, y, z), SetPos);
}
void TransformExtension::AddPositionX(Transform* t, float v) { Axis(t, 0, v, true, Pos, SetPos); }
void TransformExtension::AddPositionY(Transform* t, float v) { Axis(t, 1, v, true, Pos, SetPos); }
void TransformExtension::AddPositionZ(Transform* t, float v) { Axis(t, 2, v, true, Pos, SetPos); }

// The same set of operations relative to the parent, differing only in the accessor pair.
void TransformExtension::SetLocalPosition(Transform* t, float x, float y, float z) { Whole(t, {x, y, z}, SetLocalPos); }
void TransformExtension::SetLocalPositionX(Transform* t, float v) { Axis(t, 0, v, false, LocalPos, SetLocalPos); }
void TransformExtension::SetLocalPositionY(Transform* t, float v) { Axis(t, 1, v, false, LocalPos, SetLocalPos); }
void TransformExtension::SetLocalPositionZ(Transform* t, float v) { Axis(t, 2, v, false, LocalPos, SetLocalPos); }
void TransformExtension::AddLocalPosition(Transform* t, float x, float y, float z) {
    if (t) Whole(t, t->localPosition() + Vector3(x, y, z), SetLocalPos);
}
void TransformExtension::AddLocalPositionX(Transform* t, float v) { Axis(t, 0, v, true, LocalPos, SetLocalPos); }
void TransformExtension::AddLocalPositionY(Transform* t, float v) { Axis(t, 1, v, true, LocalPos, SetLocalPos); }
void TransformExtension::AddLocalPositionZ(Transform* t, float v) { Axis(t, 2, v, true, LocalPos, SetLocalPos); }

// Scale goes through the same helpers, and nothing limits the values to positive ones.
void TransformExtension::SetLocalScale(Transform* t, float x, float y, float z) { Whole(t, {x, y, z}, SetScale); }
void TransformExtension::SetLocalScaleX(Transform* t, float v) { Axis(t, 0, v, false, Scale, SetScale); }
void TransformExtension::SetLocalScaleY(Transform* t, float v) { Axis(t, 1, v, false, Scale, SetScale); }
void TransformExtension::SetLocalScaleZ(Transform* t, float v) { Axis(t, 2, v, false, Scale, SetScale); }
// Adds to the scale and does not multiply it: 2 with 0.5 added gives 2.5.
void TransformExtension::AddLocalScale(Transform* t, float x, float y, float z) {
    if (t) Whole(t, t->localScale() + Vector3(x, y, z), SetScale);
}
void TransformExtension::AddLocalScaleX(Transform* t, float v) { Axis(t, 0, v, true, Scale, SetScale); }
void TransformExtension::AddLocalScaleY(Transform* t, float v) { Axis(t, 1, v, true, Scale, SetScale); }
void TransformExtension::AddLocalScaleZ(Transform* t, float v) { Axis(t, 2, v, true, Scale, SetScale); }

// Writes all three world angles and reads none, so parent rotation cannot mix into the result.
void TransformExtension::SetEulerAngles(Transform* t, float x, float y, float z) { Whole(t, {x, y, z}, SetEuler); }
// Example of the local read and world write: under a parent turned 90 degrees about Y, an object
// with local angles (0, 30, 0) gets world angles (10, 30, 0) from v 10, although its world Y was
// 120 before.
void TransformExtension::SetEulerAnglesX(Transform* t, float v) { Axis(t, 0, v, false, LocalEuler, SetEuler); }
void TransformExtension::SetEulerAnglesY(Transform* t, float v) { Axis(t, 1, v, false, LocalEuler, SetEuler); }
void TransformExtension::SetEulerAnglesZ(Transform* t, float v) { Axis(t, 2, v, false, LocalEuler, SetEuler); }
void TransformExtension::SetLocalEulerAngles(Transform* t, float x, float y, float z) { Whole(t, {x, y, z}, SetLocalEuler); }
// Reads and writes local angles, so the other two axes keep their values under a rotated parent
// too.
void TransformExtension::SetLocalEulerAnglesX(Transform* t, float v) { Axis(t, 0, v, false, LocalEuler, SetLocalEuler); }
void TransformExtension::SetLocalEulerAnglesY(Transform* t, float v) { Axis(t, 1, v, false, LocalEuler, SetLocalEuler); }
void TransformExtension::SetLocalEulerAnglesZ(Transform* t, float v) { Axis(t, 2, v, false, LocalEuler, SetLocalEuler); }

// The order of calls matters, since each turn starts from the rotation left by the one before.
void TransformExtension::AddEulerAngles(Transform* t, float x, float y, float z) { Turn(t, {x, y, z}); }
void TransformExtension::AddEulerAnglesX(Transform* t, float v) { Turn(t, {v, 0, 0}); }
void TransformExtension::AddEulerAnglesY(Transform* t, float v) { Turn(t, {0, v, 0}); }
void TransformExtension::AddEulerAnglesZ(Transform* t, float v) { Turn(t, {0, 0, v}); }
// Makes the same Turn calls as the AddEulerAngles family, so the two are interchangeable.
void TransformExtension::AddLocalEulerAngles(Transform* t, float x, float y, float z) { Turn(t, {x, y, z}); }
void TransformExtension::AddLocalEulerAnglesX(Transform* t, float v) { Turn(t, {v, 0, 0}); }
void TransformExtension::AddLocalEulerAnglesY(Transform* t, float v) { Turn(t, {0, v, 0}); }
void TransformExtension::AddLocalEulerAnglesZ(Transform* t, float v) { Turn(t, {0, 0, v}); }

Vector3 TransformExtension::GetNegativeNumberRotation(const Transform* t) {
    // A null transform gives the same answer as an unrotated object.
    if (!t) return Vector3::zero();
    Vector3 e = t->eulerAngles();
    // Despite the name, no negative angle is returned: (-30, 370, 0) becomes (330, 10, 0).
    return {Wrap360(e.x), Wrap360(e.y), Wrap360(e.z)};
}
