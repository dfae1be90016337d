#pragma once
// A virtual stick: a touch that begins in the left half of the view and moves at least
// STICK_START_MOVE units becomes the stick (a knob follows it, up to STICK_MOVE_MAX units off
// the centre), and a touch that begins in the right half and is lifted before it moves
// TAP_CANCEL_MOVE units is a tap. A screen that places it calls UpdateMethod once a frame after
// the touch tracker (TouchManager) and reads the controller; no screen of the game does yet.
// Touch positions are the tracker's world units; the knob moves in its back's local units.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/Object.h"
#include "framework/SingletonCustom.h"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

class ControllerManager : public SingletonCustom<ControllerManager> {
    ENGINE_COMPONENT(ControllerManager)
public:
    static constexpr float STICK_MOVE_MAX = 85;    // knob travel
    static constexpr float FINGER_MOVE_MAX = 85;   // finger travel that counts as a full push
    static constexpr float STICK_START_MOVE = 10;  // the dead zone before a touch becomes the stick
    static constexpr float TAP_CANCEL_MOVE = 75;   // a right-half touch that moves this far is no tap
    static constexpr float SAME_TOUCH_DISTANCE = 100;
    static constexpr float KEPT_TIME_RESET = 0.5f;  // seconds after a release the kept hold time goes
    static constexpr int FINGER_MAX = 4;
    static constexpr int TOUCH_SLOTS = 2;
    static constexpr const char* PREF_IS_SHOW_VIRTUAL_STICK = "PREF_IS_SHOW_VIRTUAL_STICK";
    static constexpr const char* ACTION_TEXT = "ACTION";
    static constexpr const char* SHOOT_TEXT = "SHOOT";

    struct StickObj {
        engine::Ref<engine::Transform> back;
        engine::Ref<engine::Transform> stick;
        engine::Ref<engine::Transform> button;
        engine::Ref<engine::TextMesh> btnText;
    };
    struct TouchData {
        int fingerNo = -1;
        engine::Vector3 startPos, nowPos, prevPos;
        float touchTime = 0;
        float touchTimeBk = 0;  // survives a release
        float touchTimeResetTime = 0;
        bool isTouch = false;
        bool isTouchLeft = false;
        engine::Vector3 temp;
    };
    struct ControllerData {
        std::vector<TouchData> touchData;
        int isMove = -1;  // slot that drives the stick
        int isTap = -1;   // slot that produced the last tap
    };

    // Scene settings.
    engine::Ref<engine::GameObject> touchArea;  // none: the whole screen
    std::vector<StickObj> stickObj;
    engine::Ref<engine::GameObject> rootObj;

    std::vector<ControllerData> controllerData;
    int playerNum = 1;
    int playerNoTemp = 0;
    engine::Vector3 touchPosTemp;

    ControllerManager();

    void Init() {}
    void UpdateMethod();

    // The stored switch: shown unless 0 was stored.
    static bool IsShowVirtualStick();
    static void set_IsShowVirtualStick(bool value);

    bool IsMove(int no) const;
    bool IsTap(int no) const;
    // Unit direction (x, 0, y) from the stick touch's start to where it is; zero without one.
    engine::Vector3 GetMoveDir(int no) const;
    // 0 to 1: the stick touch's distance over FINGER_MOVE_MAX.
    float GetMoveLength(int no) const;
    float GetTapTime(int no) const;
    // The controller record; an empty one for a controller that does not exist.
    const ControllerData& GetTouchData(int no) const;
    void ResetTapData(int no);
    void ResetTouchData(int no, bool _bkReset);
    bool CheckLeftArea(int _playerNo, engine::Vector3 _pos) const;
    bool CheckSameTouchPos(engine::Vector3 a, engine::Vector3 b) const;
    int CheckPlayerNo(engine::Vector3 /*_pos*/) const { return 0; }
    bool CanTouch(int finger) const;
    void SetBtnText(int no, bool _action);
    void ShowControllerButton();
    void HideControllerButton();

private:
    ControllerData* Controller(int no);
    const TouchData* MoveSlot(int no) const;
    static void ClearSlot(ControllerData& c, int slot, bool bkReset);
    void SetKnob(int no, engine::Vector3 local);
};
