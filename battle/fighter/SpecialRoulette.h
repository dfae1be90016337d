#pragma once
// The special-move roulette: the game's time stops, an arrow swings between two marks and the
// player stops it; the zone under the arrow gives 10 to 50 points. On the first level a stop over
// the 10 zone does not count: the arrow swings on and stops by itself over the first scoring zone.
// The callback runs once, 1 s after the stop, when the roulette has closed and time runs again.
#include "engine/Callback.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/ScriptBase.h"

class SpecialRoulette : public ScriptBase {
    ENGINE_COMPONENT(SpecialRoulette)
public:
    static constexpr int PointTable[5] = {10, 20, 30, 40, 50};
    static constexpr float TouchDelay = 0.5f;
    static constexpr float SWING_TIME = 1.2f;
    static constexpr float STOP_WAIT = 1.0f;
    static constexpr float WIN_SHIFT_WAIT = 0.01f;
    // Lower bounds of the zones by the arrow's angle (each bound belongs to its zone).
    static constexpr float ZONE_10 = 14.5f, ZONE_20 = -3.0f, ZONE_30 = -18.3f, ZONE_40 = -31.6f;

    // Set in the scene.
    engine::Ref<engine::GameObject> root;
    engine::Ref<engine::Transform> startTarget;
    engine::Ref<engine::Transform> endTarget;
    engine::Ref<engine::Transform> arrow;

    // Run-time state.
    engine::Callback<> callback;
    int getPoint = 10;
    bool special = true;
    bool stopFlg = false;
    bool winShifFlg = false;
    float touchDelay = 0;
    bool isTouch = false;

    void Awake() override;
    void Update() override;

    void Show(engine::Callback<> _callback);
    void ClickStopBtn();
    // Reads the arrow's zone into getPoint and special; answers special.
    bool CheckSpecialMove();
    void Stop();
    void WinShiftStop();
    void WinShift();
    // The direction from start to target in degrees, counter-clockwise from +x.
    static float GetAngle(engine::Vector2 start, engine::Vector2 target);
    // The points of an arrow angle in degrees (any angle; read in (-180, 180]).
    static int PointsAt(float angle);
    bool Special() const { return special; }
    int GetPoint() const { return getPoint; }
    bool IsShown() const { return root && root->activeSelf(); }

private:
    engine::Routine _Stop();
    engine::Routine _WinShiftStop();
    float ArrowAngle() const;
    engine::RoutineHandle stopCoroutine, winShifStopCoroutine;
};
