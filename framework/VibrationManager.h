#pragma once
// Short haptic pulses. Callers check the player's vibration switch (GameSaveData::IsPlayVibe)
// before they ask for one.
class VibrationManager {
public:
    static constexpr float BASE_INTERVAL = 0.05f;  // cooldown used for a negative interval
    static inline float interval = 0.0f;           // cooldown left, seconds

    // _type 1: 50 ms, _type 0: 10 ms, anything else: no pulse. Skipped while a cooldown runs
    // unless _ignoreInterval; every call restarts the cooldown.
    static void Vibration(float _interval, int _type, bool _ignoreInterval);
    static void UpdateInterval();
};
