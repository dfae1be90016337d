/*
 * Keeps one process-wide record of requested vibration pulses behind static methods, so callers
 * need no instance and share the same setting, list and total.
 */
#include "engine/Vibrator.h"

#include "engine/Engine.h"

namespace engine {
namespace {
struct VibratorState {
    bool hasVibrator = true;
    std::vector<VibrationPulse> pulses;
    uint64_t count = 0;
};
VibratorState& State() {
    static VibratorState state;
    return state;
}
}  // namespace

bool Vibrator::HasVibrator() { return State().hasVibrator; }
void Vibrator::SetHasVibrator(bool value) { State().hasVibrator = value; }

void Vibrator::Vibrate(int64_t milliseconds) {
    VibratorState& s = State();
    if (!s.hasVibrator || milliseconds <= 0) return;
    // A long session must not grow the record without bound.
    if (s.pulses.size() >= kRecordLimit) s.pulses.erase(s.pulses.begin());
    s.pulses.push_back({milliseconds, Engine::Get().unscaledTime()});
    // Counts accepted pulses, including those the record has dropped: after 300 pulses from empty,
    // the list holds 256 and this is 300.
    ++s.count;
}

const std::vector<VibrationPulse>& Vibrator::Pulses() { return State().pulses; }
uint64_t Vibrator::PulseCount() { return State().count; }
void Vibrator::ClearRecord() {
    State().pulses.clear();
    State().count = 0;
}

}  // namespace engine
