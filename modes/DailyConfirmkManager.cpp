/*
 * Decides whether a daily draw is due and stores the times the next decision needs. IsDayPasses
 * loads the stored uptime and standard time into the members and compares; DataUpdate writes new
 * ones. DataUpdate works from what IsDayPasses left in the members, so the check has to run first.
 * Both times are stored as decimal text, the uptime in milliseconds and the standard time in
 * seconds.
 */
#include "modes/DailyConfirmkManager.h"

#include <charconv>
#include <string>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

int64_t DailyConfirmkManager::ReadInt64(const char* key, int64_t fallback) {
    const std::string text = engine::PlayerPrefs::GetString(key, "");
    int64_t value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the whole text: "12x" gives the fallback with a warning, an empty text
    // gives it silently.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        if (!text.empty()) engine::Log::Warning(std::string(key) + " holds \"" + text + "\", not a number; ignored.");
        return fallback;
    }
    return value;
}

int64_t DailyConfirmkManager::GetOperationTime() const {
    if (DEBUG && DEBUG_OPERATION_TIME != -1) return DEBUG_OPERATION_TIME;
    const int64_t ticks = engine::Device::TickCount();
    return ticks < 0 ? 0 : ticks;
}

void DailyConfirmkManager::LoadStandardTime() {
    const int64_t now = engine::Device::Now().ToSeconds();
    // With nothing stored the standard time becomes the present, so the clock test after a restart
    // finds no time passed.
    mStandardTime = engine::LocalDateTime::FromSeconds(ReadInt64(PREF_STANDARD_TIME, now));
}

void DailyConfirmkManager::SaveStandardTime(const engine::LocalDateTime& _nowTime) {
    engine::PlayerPrefs::SetString(PREF_STANDARD_TIME, std::to_string(_nowTime.ToSeconds()));
    engine::PlayerPrefs::Save();
}

void DailyConfirmkManager::SaveOperationTime(int64_t _nowOperationTime) {
    engine::PlayerPrefs::SetString(PREF_OPERATION_TIME, std::to_string(_nowOperationTime));
    engine::PlayerPrefs::Save();
}

bool DailyConfirmkManager::IsDayPasses() {
    mOperationTimeOld = ReadInt64(PREF_OPERATION_TIME, 0);
    LoadStandardTime();
    if (DEBUG) {
        engine::Log::Info("保存された端末稼働時間 = " + std::to_string(mOperationTimeOld));
        engine::Log::Info("保存された基準時間 = " + mStandardTime.ToString());
    }
    // Returns before the uptime is read. DataUpdate then takes its clock path, since the flag is
    // still 0 there.
    if (engine::PlayerPrefs::GetInt(PREF_FIRST_START, 0) == 0) {
        if (DEBUG) engine::Log::Info("初回起動なので無条件で引ける");
        return true;
    }
    mOperationTime = GetOperationTime();
    if (mOperationTime < mOperationTimeOld) {
        // The device restarted: its uptime alone, or else the clock, must cover a day.
        if (mOperationTime >= TIME_ON_THE_DAY) {
            if (DEBUG) engine::Log::Info("端末がリセットされてから２４時間が経過した");
            return true;
        }
        // Turned into milliseconds to match TIME_ON_THE_DAY. A clock set back behind the standard
        // time gives a negative value, and so no draw.
        const int64_t sinceMs = (engine::Device::Now().ToSeconds() - mStandardTime.ToSeconds()) * 1000;
        if (sinceMs >= TIME_ON_THE_DAY) {
            if (DEBUG) engine::Log::Info("前回引いた日から１日が経過した");
            return true;
        }
        return false;
    }
    // After a draw in hour 9, 10 hours are counted from the start, so 14 hours of uptime (50400000
    // ms) bring the next day.
    const int64_t elapsed = mOperationTime - mOperationTimeOld;
    // The hour of the last draw counts as begun in full.
    const int64_t reached = elapsed + HOUR_CONVERT_MILLISECONDS * (mStandardTime.hour + 1);
    if (DEBUG) {
        engine::Log::Info("前回引いた時刻 = " + std::to_string(mStandardTime.hour));
        engine::Log::Info("経過時間 = " + std::to_string(elapsed / HOUR_CONVERT_MILLISECONDS));
        engine::Log::Info("今回引いた時刻 = " + std::to_string(reached / HOUR_CONVERT_MILLISECONDS));
    }
    if (reached >= TIME_ON_THE_DAY) {
        if (DEBUG) engine::Log::Info("日付が変わったので引く");
        return true;
    }
    return false;
}

void DailyConfirmkManager::DataUpdate() {
    const int64_t now = GetOperationTime();
    SaveOperationTime(now);
    if (DEBUG) engine::Log::Info("経過時間保存 : " + std::to_string(now));
    // The flag is read here before it is set below, so the first draw is stamped by the clock, as
    // is one after a restart. Otherwise only uptime counts, in whole seconds: 90500 ms move the
    // standard time by 90 s.
    if (engine::PlayerPrefs::GetInt(PREF_FIRST_START, 0) != 0 && mOperationTime >= mOperationTimeOld) {
        const engine::LocalDateTime moved = mStandardTime.AddSeconds((mOperationTime - mOperationTimeOld) / 1000);
        SaveStandardTime(moved);
        if (DEBUG) engine::Log::Info("引いた時刻 = " + moved.ToString());
        return;
    }
    if (engine::PlayerPrefs::GetInt(PREF_FIRST_START, 0) == 0) {
        engine::PlayerPrefs::SetInt(PREF_FIRST_START, 1);
        engine::PlayerPrefs::Save();
    }
    const engine::LocalDateTime clock = engine::Device::Now();
    SaveStandardTime(clock);
    if (DEBUG) engine::Log::Info("引いた時刻 = " + clock.ToString());
}
