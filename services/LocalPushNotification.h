#pragma once
// The game's door to the device's local notifications: one channel, clearing, and one
// notification scheduled some seconds ahead.
#include <string>

class LocalPushNotification {
public:
    static constexpr const char* SMALL_ICON = "notification_small_icon";
    static constexpr const char* LARGE_ICON = "notification_large_icon";

    // Registers (or registers again) a channel of high importance with its other options off.
    static void RegisterChannel(const std::string& cannelId, const std::string& title, const std::string& description);
    // Cancels every scheduled notification of the app, then removes every shown one.
    static void AllClear();
    static void AddSchedule(const std::string& title, const std::string& message, int badgeCount, int elapsedTime,
                            const std::string& cannelId);
    // One notification on the channel, due elapsedTime seconds from the device's local time now.
    static void SetAndroidNotification(const std::string& title, const std::string& message, int badgeCount,
                                       int elapsedTime, const std::string& cannelId);
};
