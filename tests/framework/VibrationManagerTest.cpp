/*
 * Calls VibrationManager and reads back the pulses that Vibrator recorded. The manager's cooldown,
 * the pulse record and the vibrator switch are static state shared by all tests, so SetUp resets
 * them before each one.
 */
#include "framework/VibrationManager.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Vibrator.h"

using engine::Vibrator;

namespace {

class VibrationManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Vibrator::SetHasVibrator(true);
        Vibrator::ClearRecord();
        VibrationManager::interval = 0.0f;
    }
    // The switch outlives the fixture, so a test that turned the vibrator off must not leave it
    // off for other suites.
    void TearDown() override { Vibrator::SetHasVibrator(true); }
};

TEST_F(VibrationManagerTest, IgnoringTheCooldownAlwaysPulses50Ms) {
    // A negative time selects BASE_INTERVAL as the cooldown. The last argument lets calls two and
    // three through while that cooldown runs.
    for (int i = 0; i < 3; ++i) VibrationManager::Vibration(-1.0f, 1, true);
    ASSERT_EQ(Vibrator::Pulses().size(), 3u);
    for (const auto& p : Vibrator::Pulses()) EXPECT_EQ(p.milliseconds, 50);
    EXPECT_EQ(VibrationManager::interval, VibrationManager::BASE_INTERVAL);
}

TEST_F(VibrationManagerTest, CooldownTypesAndMissingVibrator) {
    VibrationManager::Vibration(-1.0f, 1, true);
    VibrationManager::Vibration(0.2f, 1, false);  // cooldown still running
    EXPECT_EQ(Vibrator::PulseCount(), 1u);

    // Cleared so that the value read below must come from the next call: type 2 starts the
    // cooldown although it makes no pulse.
    VibrationManager::interval = 0.0f;
    VibrationManager::Vibration(-1.0f, 2, true);
    EXPECT_EQ(Vibrator::PulseCount(), 1u) << "type 2 has no pulse";
    EXPECT_EQ(VibrationManager::interval, 0.05f);

    VibrationManager::Vibration(0.3f, 0, true);
    ASSERT_EQ(Vibrator::PulseCount(), 2u);
    EXPECT_EQ(Vibrator::Pulses().back().milliseconds, 10);
    EXPECT_EQ(VibrationManager::interval, 0.3f);

    // A device without a vibrator records no pulse, yet the cooldown is still set to the requested
    // time.
    Vibrator::SetHasVibrator(false);
    VibrationManager::interval = 0.0f;
    VibrationManager::Vibration(0.4f, 1, true);
    EXPECT_EQ(Vibrator::PulseCount(), 2u);
    EXPECT_EQ(VibrationManager::interval, 0.4f);
}

TEST_F(VibrationManagerTest, RecordKeepsOnlyTheLatestPulses) {
    // Pulse lengths run from 1 to kRecordLimit + 10. The ten oldest are dropped, so the front is
    // 11 ms, while PulseCount still counts them.
    for (size_t i = 0; i < Vibrator::kRecordLimit + 10; ++i) Vibrator::Vibrate(static_cast<int64_t>(i + 1));
    EXPECT_EQ(Vibrator::Pulses().size(), Vibrator::kRecordLimit);
    EXPECT_EQ(Vibrator::PulseCount(), Vibrator::kRecordLimit + 10);
    EXPECT_EQ(Vibrator::Pulses().front().milliseconds, 11);
}

}  // namespace
