/*
 * Runs one step of the state machine per Update: the delay, the init method or the state method,
 * followed by UpdateMethod. BeginState, behind the SetState overloads, stores the methods and
 * resets the state's clock, and LateUpdate runs the late method whenever one is set, even during
 * the delay. The timers advance by DELTA_TIME, so the shared pause bits can hold them still.
 */
#include "framework/StateBaseClass.h"

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/World.h"

using PAUSE_LEVEL = StateBaseClass::PAUSE_LEVEL;

// Bits add up and cannot be removed singly: GAME (2) then EFFECT (8) gives 10, and the time scale
// is 0 because of GAME. EFFECT alone leaves it at 1.
void StateBaseClass::SetPauseFlg(PAUSE_LEVEL _level) {
    if (_level == PAUSE_LEVEL::NONE)
        mPauseFlg = PAUSE_LEVEL::NONE;
    else
        mPauseFlg = mPauseFlg | _level;
    engine::Time::set_timeScale(CheckPauseFlg(PAUSE_LEVEL::ALL | PAUSE_LEVEL::GAME) ? 0.0f : 1.0f);
}

// True when at least one of the given bits is set, not necessarily all of them.
bool StateBaseClass::CheckPauseFlg(PAUSE_LEVEL _level) { return (mPauseFlg & _level) != PAUSE_LEVEL::NONE; }

float StateBaseClass::DELTA_TIME() const {
    if (mIsUnscaledDeltaTime) return engine::Time::unscaledDeltaTime();
    // An object whose mPauseLevel is CHARACTER stops here while that bit is set, though the
    // engine's time scale stays 1 for the others.
    if (CheckPauseFlg(PAUSE_LEVEL::ALL | mPauseLevel)) return 0.0f;
    return engine::Time::deltaTime();
}

void StateBaseClass::SetState(StateMethod _Initmethod, StateMethod _method, float _interval) {
    BeginState(_Initmethod, _method, nullptr, _interval);
}

void StateBaseClass::SetState(StateMethod _Initmethod, StateMethod _method, StateMethod _methodLate, float _interval) {
    BeginState(_Initmethod, _method, _methodLate, _interval);
}

void StateBaseClass::SetState(StateMethod _method, float _interval, bool _isInit) {
    BeginState(_isInit ? mStateInitMethod : StateMethod(), _method, nullptr, _interval);
}

void StateBaseClass::BeginState(StateMethod init, StateMethod method, StateMethod late, float interval) {
    mStateTime = 0.0f;
    mStateInitFlg = false;
    mIntervalTime = interval;
    mStateInitMethod = init;
    // GetState answers with this method until the init flag is set, so during a delay the object
    // still reports its former state.
    mStateMethodBackUp = mStateMethod;
    // Other values leave the init to Update: a positive one counts down first, a negative one lets
    // it run at the next Update.
    if (interval == 0.0f) {
        // Without a delay the init runs now, while the old state method is still current.
        mStateInitFlg = true;
        if (init.IsSet()) init();
    }
    mStateMethod = method;
    mStateMethodLate = late;
}

void StateBaseClass::CalcTranslate(engine::GameObject* _obj, engine::Vector3 _dir) const {
    if (_obj) _obj->transform()->Translate(_dir * DELTA_TIME(), false);
}

void StateBaseClass::CalcRotate(engine::GameObject* _obj, engine::Vector3 _rot) const {
    if (_obj) _obj->transform()->Rotate(_rot * DELTA_TIME(), false);
}

// Adds to the scale rather than multiplying it: a rate of 1 on x for half a second turns 2 into
// 2.5.
void StateBaseClass::CalcScale(engine::GameObject* _obj, engine::Vector3 _scale) const {
    if (_obj) _obj->transform()->set_localScale(_obj->transform()->localScale() + _scale * DELTA_TIME());
}

void StateBaseClass::Awake() {
    mTotalTime = 0.0f;
    mStateTime = 0.0f;
    mIntervalTime = 0.0f;
    mStateInitFlg = false;
    mPauseLevel = PAUSE_LEVEL::NONE;
    mStateMethodBackUp = nullptr;
    // After the resets, so a pause level or a delayed state that a subclass sets in Init is not
    // overwritten.
    Init();
}

void StateBaseClass::Update() {
    const float dt = DELTA_TIME();
    mTotalTime += dt;
    if (mStateDebugFlg) engine::Log::Info("mTotalTime = " + std::to_string(mTotalTime));
    // With a delay of 0.1 and frames of 0.04 the timer goes 0.06, 0.02, -0.02; the fourth Update
    // runs the init method and the fifth the state method.
    if (mIntervalTime > 0.0f) {
        mIntervalTime -= dt;
    } else {
        mStateTime += dt;
        if (!mStateInitFlg) {
            // Copies: the method may begin another state.
            StateMethod init = mStateInitMethod;
            if (init.IsSet()) init();
            mStateInitFlg = true;
            DebugLog(" > mStateInitMethod = ", init);
        } else {
            StateMethod method = mStateMethod;
            if (method.IsSet()) method();
            DebugLog(" > mStateMethod = ", method);
        }
    }
    UpdateMethod();
}

void StateBaseClass::LateUpdate() {
    StateMethod late = mStateMethodLate;
    if (late.IsSet()) late();
    DebugLog(" > mStateMethodLate = ", late);
}

void StateBaseClass::DebugLog(const char* field, const StateMethod& method) const {
    if (!mStateDebugFlg) return;
    std::string state = "null";
    // Logs the type of the object the method is bound to, not the method's name; a bound callback
    // whose target is gone shows as destroyed.
    if (method.IsSet()) state = method.target() ? method.target()->TypeName() : "(destroyed)";
    engine::Log::Info((gameObject() ? gameObject()->name() : name()) + field + state);
}

namespace {
// A fresh world is not paused.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    // The pause bits are static and outlast the objects of a world, so without this a pause would
    // carry over into the next one.
    StateBaseClass::SetPauseFlg(StateBaseClass::PAUSE_LEVEL::NONE);
});
}  // namespace
