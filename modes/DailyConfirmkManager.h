#pragma once
// Whether a day has passed since the last daily draw. While the device keeps running only its
// uptime counts, so changing the clock has no effect; after a restart (the uptime went back)
// the clock decides. The standard time is the time of the last draw moved forward by uptime.
// Nothing in play asks it.
#include <cstdint>

#include "engine/Device.h"
#include "framework/SingletonCustom.h"

class DailyConfirmkManager : public SingletonCustom<DailyConfirmkManager> {
    ENGINE_COMPONENT(DailyConfirmkManager)
public:
    static constexpr int64_t TIME_ON_THE_DAY = 86400000;
    static constexpr int64_t HOUR_CONVERT_MILLISECONDS = 3600000;
    static constexpr const char* PREF_STANDARD_TIME = "PREF_STANDARD_TIME";
    static constexpr const char* PREF_OPERATION_TIME = "PREF_OPERATION_TIME";
    static constexpr const char* PREF_FIRST_START = "PREF_FIRST_START";

    // Scene settings.
    bool DEBUG = false;
    int64_t DEBUG_OPERATION_TIME = -1;  // with DEBUG, an uptime in ms used instead of the device's

    bool IsDayPasses();
    void DataUpdate();

    void LoadStandardTime();
    engine::LocalDateTime GetStandardTime() const { return mStandardTime; }
    void SaveStandardTime(const engine::LocalDateTime& _nowTime);
    void SaveOperationTime(int64_t _nowOperationTime);
    // The device's uptime in ms, never negative.
    int64_t GetOperationTime() const;

private:
    static int64_t ReadInt64(const char* key, int64_t fallback);
    int64_t mOperationTime = 0;
    int64_t mOperationTimeOld = 0;
    engine::LocalDateTime mStandardTime;
};
