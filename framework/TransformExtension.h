#pragma once
// One-line setters and adders of position, local position, local scale and euler angles,
// whole or one axis at a time. Angles in degrees.
#include "engine/Math.h"
#include "engine/Transform.h"

class TransformExtension {
public:
    static inline engine::Vector3 mCalcVector3;

    static void SetPosition(engine::Transform* t, float x, float y, float z);
    static void SetPositionX(engine::Transform* t, float v);
    static void SetPositionY(engine::Transform* t, float v);
    static void SetPositionZ(engine::Transform* t, float v);
    static void AddPosition(engine::Transform* t, float x, float y, float z);
    static void AddPositionX(engine::Transform* t, float v);
    static void AddPositionY(engine::Transform* t, float v);
    static void AddPositionZ(engine::Transform* t, float v);

    static void SetLocalPosition(engine::Transform* t, float x, float y, float z);
    static void SetLocalPositionX(engine::Transform* t, float v);
    static void SetLocalPositionY(engine::Transform* t, float v);
    static void SetLocalPositionZ(engine::Transform* t, float v);
    static void AddLocalPosition(engine::Transform* t, float x, float y, float z);
    static void AddLocalPositionX(engine::Transform* t, float v);
    static void AddLocalPositionY(engine::Transform* t, float v);
    static void AddLocalPositionZ(engine::Transform* t, float v);

    static void SetLocalScale(engine::Transform* t, float x, float y, float z);
    static void SetLocalScaleX(engine::Transform* t, float v);
    static void SetLocalScaleY(engine::Transform* t, float v);
    static void SetLocalScaleZ(engine::Transform* t, float v);
    static void AddLocalScale(engine::Transform* t, float x, float y, float z);
    static void AddLocalScaleX(engine::Transform* t, float v);
    static void AddLocalScaleY(engine::Transform* t, float v);
    static void AddLocalScaleZ(engine::Transform* t, float v);

    static void SetEulerAngles(engine::Transform* t, float x, float y, float z);
    // These keep the other two angles from the local euler angles but write the world ones;
    // the same thing for an object whose parents are not rotated.
    static void SetEulerAnglesX(engine::Transform* t, float v);
    static void SetEulerAnglesY(engine::Transform* t, float v);
    static void SetEulerAnglesZ(engine::Transform* t, float v);
    static void SetLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static void SetLocalEulerAnglesX(engine::Transform* t, float v);
    static void SetLocalEulerAnglesY(engine::Transform* t, float v);
    static void SetLocalEulerAnglesZ(engine::Transform* t, float v);

    // Both families turn the object about its own axes.
    static void AddEulerAngles(engine::Transform* t, float x, float y, float z);
    static void AddEulerAnglesX(engine::Transform* t, float v);
    static void AddEulerAnglesY(engine::Transform* t, float v);
    static void AddEulerAnglesZ(engine::Transform* t, float v);
    static void AddLocalEulerAngles(engine::Transform* t, float x, float y, float z);
    static void AddLocalEulerAnglesX(engine::Transform* t, float v);
    static void AddLocalEulerAnglesY(engine::Transform* t, float v);
    static void AddLocalEulerAnglesZ(engine::Transform* t, float v);

    // World euler angles, each in [0, 360).
    static engine::Vector3 GetNegativeNumberRotation(const engine::Transform* t);
};
