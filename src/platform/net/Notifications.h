#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"

struct NotificationChannel {
    std::string id, name, description;
    int importance = 3;
};

struct Notification {
    int id = 0;
    std::string channel, title, text, smallIcon;
    /// Local time.
    DateTime fireTime;
    Colour colour;
    bool bigText = false;
};

/// The device's local notifications. A desktop shows none: channels and schedule are kept in "notifications.json" in
/// the data folder, and outlive the process there.
class Notifications {
public:
    /// Raised for one that fires while the game is running.
    static inline Signal<const Notification&> Received;

    static std::vector<NotificationChannel> Channels();
    /// Replaces a channel of the same id.
    static void RegisterChannel(const NotificationChannel& channel);

    /// In order of id.
    static std::vector<Notification> Scheduled();
    /// Replaces a notification of the same id.
    static void Send(const Notification& notification);
    static void Cancel(int id);
    static void CancelAllScheduled();

    static void RemoveAllDisplayed() {}
    /// The notification whose tap opened the game.
    static std::optional<Notification> LastIntent() { return std::nullopt; }
};
