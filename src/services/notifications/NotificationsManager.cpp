/*
 * Turns a loss of focus into a set of timed reminders, and clears earlier ones at start-up. When
 * focus goes, the notifications on display are removed and, by the player's switch, the reminders
 * are either scheduled or cancelled. A reminder takes its wording from GetText and goes out
 * through SetNotification, on the channel named after its type. The channels and canHaveEmojis are
 * therefore set up in Constructor, before a reminder needs them.
 */
#include "services/notifications/NotificationsManager.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/net/PhoneSystem.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "rewards/wheel/MenuWheelSpin.h"

namespace {

constexpr Colour notifColour = Colour::FromBytes(255, 68, 68);
constexpr int HighImportance = 4;
constexpr int LastSdkWithoutEmojis = 23;

struct Wording {
    const char *withEmojis, *plain;
};

/// By NotificationType.
constexpr Wording Wordings[] = {
    {"🎁There's a SPIN waiting for you! 🙌", "There's a SPIN waiting for you!"},
    {"🐶🐶Let's run with your dog!🐶🐶", "Let's run with your dog!"},
    {"🐶Dont forget about your doggo!🐶", "Dont forget about your doggo!"},
    {"⏰ Get your daily reward now! 💰🐶", "Get your daily reward now!"},
};

}  // namespace

void NotificationsManager::Constructor() {
    CancelScheduledNotifications();
    Object().KeepAcrossScenes();
    SendFromNotification();
    CancelNotifications();
    SetUpNotificationChannels();
    // Level 23 still gets the plain wording; 24 is the first to get emojis.
    canHaveEmojis = getSDKInt() > LastSdkWithoutEmojis;
    GameData::NotificationsEnabled = Wanted;
}

int NotificationsManager::getSDKInt() {
    return PhoneSystem::SdkLevel();
}

void NotificationsManager::SetUpNotificationChannels() {
    Notifications::Received.Connect(this, NotificationReceivedCallback);
    for (const NotificationType type : EnumValues<NotificationType>()) {
        const std::string id(EnumName(type));
        // The id must be the same EnumName that SetNotification passes as the channel. One that is
        // already registered is skipped, so a repeated run adds no duplicate.
        if (std::ranges::count(Notifications::Channels(), id, &NotificationChannel::id) == 0) {
            Notifications::RegisterChannel({id, id, id, HighImportance});
        }
    }
}

void NotificationsManager::OnFocusChanged(bool hasFocus) {
    if (hasFocus) return SendFromNotification();
    CancelNotifications();
    Wanted ? ScheduleReminders() : CancelScheduledNotifications();
}

void NotificationsManager::ScheduleReminders() const {
    using enum NotificationType;
    const auto remind = [this](NotificationType type, int id, DateTime time) {
        SetNotification(type, id, time, "Brindlewick", GetText(type), notifColour);
    };
    const DateTime morning = Clock::Today().AddHours(8).AddMinutes(45);
    // Days 1 to 3 give Daily with ids 4 to 6, and day 4 gives FourDaily with id 7; 8 and 9 are
    // used below. Leaving on a Monday evening thus sets 8:45 on Tuesday to Friday.
    for (int day = 1; day <= 4; ++day) remind(day < 4 ? Daily : FourDaily, 3 + day, morning.AddDays(day));

    // The wheel's time is compared in UTC, while the reminder fires by the local clock, an hour
    // from now. Without a menu manager there is no wheel to ask.
    if (NMenuManager::Manager && Clock::UtcNow() >= NMenuManager::Manager->m_MenuWheelSpin->plusFourHours) {
        remind(SpinWaiting, 8, Clock::Now().AddHours(1));
    }
    // Text that does not parse gives no deadline, and so no reminder. Once the deadline has
    // passed, the reminder is for 16:00 two days from today, whatever the hour is now.
    if (const auto deadline = DateTime::Parse(PlayerData::NextRewardDeadline.Get());
        deadline && Clock::UtcNow() >= *deadline) {
        remind(DailyReward, 9, Clock::Today().AddDays(2).AddHours(16));
    }
}

std::string NotificationsManager::GetText(NotificationType type) const {
    // The cast to an unsigned type lets one comparison catch negative values as well as those past
    // the table.
    const auto index = static_cast<size_t>(type);
    if (index >= std::size(Wordings)) return "";
    return canHaveEmojis ? Wordings[index].withEmojis : Wordings[index].plain;
}

void NotificationsManager::SetNotification(NotificationType type, int id, DateTime fireTime, const std::string& title,
                                           const std::string& text, Colour colour) {
    Notifications::Send({id, std::string(EnumName(type)), title, text, "notif_icon_sml", fireTime, colour, true});
    Log::Info("KT_NOTIF: Set {{ Type: {}, ID: {}, Title: {}, Text: {}, FireTime: {} }}", EnumName(type), id, title,
              text, fireTime.ToString());
}

void NotificationsManager::CancelNotifications() {
    Log::Info("KT_NOTIF: Cancelling Notifications");
    Notifications::RemoveAllDisplayed();
}

void NotificationsManager::NotificationReceivedCallback(const Notification& data) {
    Log::Info("KT_NOTIF: Received {}, \"{}\", on {}", data.id, data.title, data.channel);
}
