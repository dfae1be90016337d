/*
 * Fills the engine's channel and notification records from plain arguments and passes them on at
 * once, keeping no state between calls. A notification is tied to its channel by the id string
 * alone, so the id given to AddSchedule has to match one given to RegisterChannel.
 */
#include "services/LocalPushNotification.h"

#include "engine/Device.h"
#include "engine/LocalNotifications.h"

using engine::LocalNotifications;

void LocalPushNotification::RegisterChannel(const std::string& cannelId, const std::string& title,
                                            const std::string& description) {
    engine::NotificationChannel c;
    c.id = cannelId;
    c.name = title;
    c.description = description;
    c.importance = engine::NotificationImportance::High;
    c.lockScreenVisibility = engine::LockScreenVisibility::Private;
    LocalNotifications::RegisterChannel(c);
}

void LocalPushNotification::AllClear() {
    LocalNotifications::CancelAllScheduled();
    LocalNotifications::CancelAllShown();
}

void LocalPushNotification::AddSchedule(const std::string& title, const std::string& message, int badgeCount,
                                        int elapsedTime, const std::string& cannelId) {
    SetAndroidNotification(title, message, badgeCount, elapsedTime, cannelId);
}

void LocalPushNotification::SetAndroidNotification(const std::string& title, const std::string& message,
                                                   int badgeCount, int elapsedTime, const std::string& cannelId) {
    engine::LocalNotification n;
    n.title = title;
    n.text = message;
    n.smallIcon = SMALL_ICON;
    n.largeIcon = LARGE_ICON;
    n.number = badgeCount;
    // The delay becomes a clock time at the moment of the call: 86400 gives a time one day ahead,
    // and 0 gives now.
    n.fireTime = engine::Device::Now().AddSeconds(elapsedTime);
    n.channel = cannelId;
    LocalNotifications::Send(n);
}
