#pragma once
// Base of components that run as a small state machine (an init method, a per-frame method,
// an optional late method and a delay before the state begins), with timers in the object's own
// frame time. Also owns the global pause bits: ALL or GAME stop the engine's time scale.
#include "engine/Callback.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {
class GameObject;
}

class StateBaseClass : public engine::Component {
public:
    enum class PAUSE_LEVEL : int {
        NONE = 0,
        ALL = 1,
        GAME = 2,
        EFFECT_CUT_IN = 4,
        EFFECT = 8,
        CHARACTER = 16,
        OBJECT = 32,
        MAX = 64,
    };
    friend constexpr PAUSE_LEVEL operator|(PAUSE_LEVEL a, PAUSE_LEVEL b) {
        return static_cast<PAUSE_LEVEL>(static_cast<int>(a) | static_cast<int>(b));
    }
    friend constexpr PAUSE_LEVEL operator&(PAUSE_LEVEL a, PAUSE_LEVEL b) {
        return static_cast<PAUSE_LEVEL>(static_cast<int>(a) & static_cast<int>(b));
    }

    using StateMethod = engine::Callback<>;

    // NONE clears every bit; any other value adds its bits. The time scale follows ALL and GAME.
    static void SetPauseFlg(PAUSE_LEVEL _level);
    static bool CheckPauseFlg(PAUSE_LEVEL _level);

    float mTotalTime = 0.0f;
    float mStateTime = 0.0f;
    bool mStateInitFlg = false;
    float mIntervalTime = 0.0f;
    bool mStateDebugFlg = false;  // scene setting
    PAUSE_LEVEL mPauseLevel = PAUSE_LEVEL::NONE;
    bool mIsUnscaledDeltaTime = false;  // scene setting
    StateMethod mStateMethod;
    StateMethod mStateMethodLate;
    StateMethod mStateInitMethod;
    StateMethod mStateMethodBackUp;

    // Unscaled frame time when mIsUnscaledDeltaTime; 0 while ALL or one of this object's pause
    // bits is set; otherwise the scaled frame time.
    float DELTA_TIME() const;

    void SetState(StateMethod _Initmethod, StateMethod _method, float _interval);
    void SetState(StateMethod _Initmethod, StateMethod _method, StateMethod _methodLate, float _interval);
    // With _isInit the current init method runs again; otherwise there is none.
    void SetState(StateMethod _method, float _interval, bool _isInit);
    StateMethod GetState() const { return mStateInitFlg ? mStateMethod : mStateMethodBackUp; }
    bool IsState(const StateMethod& _method) const { return GetState() == _method; }
    void ReduceState() { ResetState(); }
    void ResetState() {
        mStateMethod = nullptr;
        mStateInitMethod = nullptr;
    }
    void ResetStateInit() { mStateInitMethod = nullptr; }
    void ResetStateInitFlg() { mStateInitFlg = false; }

    // Rates per second, in the object's own axes.
    void CalcTranslate(engine::GameObject* _obj, engine::Vector3 _dir) const;
    void CalcRotate(engine::GameObject* _obj, engine::Vector3 _rot) const;
    void CalcScale(engine::GameObject* _obj, engine::Vector3 _scale) const;

    virtual void StatePause() {}
    virtual void StateResume() {}

    void Awake() override;
    void OnEnable() override { Resume(); }
    // The per-frame step; a subclass with its own per-frame work calls it from its Update.
    void Update() override;
    void LateUpdate() override;

protected:
    virtual void Init() {}
    virtual void Resume() {}
    virtual void UpdateMethod() {}

    static inline PAUSE_LEVEL mPauseFlg = PAUSE_LEVEL::NONE;

private:
    void BeginState(StateMethod init, StateMethod method, StateMethod late, float interval);
    void DebugLog(const char* field, const StateMethod& method) const;
};
