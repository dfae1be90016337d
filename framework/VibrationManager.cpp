/*
 * Gives short haptic pulses and spaces them with one shared cooldown, which Vibration checks and
 * sets and UpdateInterval has to run down.
 */
#include "framework/VibrationManager.h"

#include "engine/Engine.h"
#include "engine/Vibrator.h"
#include "engine/World.h"

void VibrationManager::Vibration(float _interval, int _type, bool _ignoreInterval) {
    if (interval > 0.0f && !_ignoreInterval) return;
    // Set before the device is asked, so the cooldown runs even without a vibrator. Zero leaves
    // the next call free.
    interval = _interval < 0.0f ? BASE_INTERVAL : _interval;
    if (!engine::Vibrator::HasVibrator()) return;
    if (_type == 1)
        engine::Vibrator::Vibrate(50);
    else if (_type == 0)
        engine::Vibrator::Vibrate(10);
}

void VibrationManager::UpdateInterval() { interval -= engine::Time::deltaTime(); }

namespace {
// No vibration cooldown is left over from another world.
[[maybe_unused]] const bool kResetsWithWorld = engine::World::OnReset([] {
    VibrationManager::interval = 0.0f;
});
}  // namespace
