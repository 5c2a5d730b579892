#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/net/Notifications.h"
#include "profile/Saved.h"

/// Schedules the reminders to come back and play, whenever the game loses focus.
class NotificationsManager : public Singleton<NotificationsManager> {
public:
    /// Also the names of the channels.
    enum class NotificationType { SpinWaiting, Daily, FourDaily, DailyReward };

    /// The switch in the settings.
    static inline Saved<bool> Wanted{"NotificationsEnabled", true};

    bool canHaveEmojis = false;

    std::string GetText(NotificationType type) const;
    /// `fireTime` is local.
    static void SetNotification(NotificationType type, int id, DateTime fireTime, const std::string& title,
                                const std::string& text, Colour colour);
    static void CancelScheduledNotifications() { Notifications::CancelAllScheduled(); }
    /// Removes those that are on display.
    static void CancelNotifications();
    static void CancelNotification(int id) { Notifications::Cancel(id); }
    static void SendFromNotification() { Notifications::LastIntent(); }
    static int getSDKInt();

private:
    void Constructor() override;
    void OnFocusChanged(bool hasFocus) override;

    void SetUpNotificationChannels();
    void ScheduleReminders() const;
    static void NotificationReceivedCallback(const Notification& data);
};
