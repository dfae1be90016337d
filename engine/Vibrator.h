#pragma once
// Stand-in for the device vibrator. A desktop has no motor, so pulses are recorded where tests
// (and a developer) can read them; whether the "device" can vibrate is a setting.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct VibrationPulse {
    int64_t milliseconds = 0;
    double unscaledTime = 0.0;  // when it was asked for
};

class Vibrator {
public:
    // Whether the device has a vibrator (true unless a test or device fact says otherwise).
    static bool HasVibrator();
    static void SetHasVibrator(bool value);

    // One pulse of the given length; ignored without a vibrator or for a length of 0 or less.
    static void Vibrate(int64_t milliseconds);

    // The most recent pulses, oldest first (at most kRecordLimit), and the count of all pulses.
    static const std::vector<VibrationPulse>& Pulses();
    static uint64_t PulseCount();
    static void ClearRecord();

    static constexpr size_t kRecordLimit = 256;
};

}  // namespace engine
