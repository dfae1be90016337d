#pragma once
// Local stand-in for the device's local notifications: channels, notifications scheduled for a
// local fire time, and cancelling. A desktop has no notification tray, so the app's
// notifications are kept in a small text file (title, text, fire time, channel, one block
// each) that outlives the program, and each change writes one line to the log. A notification
// whose fire time has passed counts as shown. Without a file (tests, or no data folder) they
// are kept in memory only; a file that cannot be written is logged and the game goes on.
#include <optional>
#include <string>
#include <vector>

#include "engine/Device.h"

namespace engine {

enum class NotificationImportance { Low, Default, High };
enum class LockScreenVisibility { Public, Private, Secret };

struct NotificationChannel {
    std::string id, name, description;
    NotificationImportance importance = NotificationImportance::Default;
    bool showBadge = false, enableLights = false, enableVibration = false, canBypassDnd = false;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
};

struct LocalNotification {
    std::string title, text;
    std::string smallIcon, largeIcon;
    int number = 0;
    LocalDateTime fireTime;
    std::string channel;
};

class LocalNotifications {
public:
    static void RegisterChannel(const NotificationChannel& channel);
    static std::optional<NotificationChannel> FindChannel(const std::string& id);
    // False (and a log line) when the channel is not registered.
    static bool Send(const LocalNotification& notification);
    static void CancelAllScheduled();
    static void CancelAllShown();
    // Not yet due, and due (shown), by the device clock; in the order they were sent.
    static std::vector<LocalNotification> Scheduled();
    static std::vector<LocalNotification> Shown();

    // The file that keeps the notifications; what it holds is read at once. Empty: memory only.
    static void SetStorePath(std::string path);
    static const std::string& StorePath();
    // "reminder.txt" in the user's data folder; empty (with a log line) when there is none.
    static std::string DefaultStorePath();
};

}  // namespace engine
