#pragma once
// Base of the game's components that need a delayed call.
#include <functional>

#include "engine/Component.h"
#include "engine/Routine.h"

class ScriptBase : public engine::Component {
public:
    // Runs act once after wait seconds of scaled game time; dropped if this object is destroyed
    // or deactivated first.
    void WaitAfterExec(float _wait, std::function<void()> _act) { StartRoutine(_WaitAfterExec(_wait, std::move(_act))); }

private:
    engine::Routine _WaitAfterExec(float _wait, std::function<void()> _act) {
        co_await engine::WaitForSeconds(_wait);
        if (_act) _act();
    }
};
