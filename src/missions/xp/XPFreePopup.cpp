/*
 * Offers a day's batch of videos for XP and, once the batch is used up, counts down to the next
 * one. The claims left and the refill time live in the profile, not in the popup. CheckFreeXP ties
 * it together: it refills when due, then picks the offer or the countdown, and Show runs it at
 * each opening.
 */
#include "missions/xp/XPFreePopup.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

constexpr int ClaimsADay = 8;

/// In local time.
DateTime RefillTime() {
    return DateTime::Parse(PlayerData::FreeXPNextRewardTime.Get()).value_or(DateTime());
}

// Counts the new day from now rather than from the old refill time, and sets the claims instead of
// adding to them, so days missed do not pile up.
void Refill() {
    PlayerData::FreeXPNextRewardTime = Clock::Now().AddDays(1).ToString();
    PlayerData::FreeXPRemaining = ClaimsADay;
}

bool HasClaimsLeft() {
    return PlayerData::FreeXPRemaining > 0;
}

}  // namespace

void XPFreePopup::Assemble() {
    const Scenes::Assembly assembly;
    instance = NMenuManager::Manager->XPFreePopup = Load<XPFreePopup>("XPFreePopup");
}

void XPFreePopup::Bind(const Layout& layout) {
    layout.Bind(m_Offer, "Offer");
    layout.Bind(m_Countdown, "Countdown");
    layout.Bind(descText, "descText");
    layout.Bind(adsRemainingText, "adsRemainingText");
    layout.Bind(timeValueText, "timeValueText");
    layout.OnClick("exitButton", this, &XPFreePopup::Hide);
    layout.OnClick("ADButton", this, &XPFreePopup::AdButtonPressed);
}

void XPFreePopup::StartStep() {
    // The profile reads a missing time as the present in UTC, which west of Greenwich would never come.
    if (!DateTime::Parse(Preferences::GetString("FreeXPNextRewardTime"))) Refill();
    UpdateValues();
}

void XPFreePopup::Show() {
    Analytics::LogEvent("XP_Chest_Open");
    IMenu::Show();
    // Follows IMenu::Show because Timer keeps going only while the panel is showing.
    CheckFreeXP();
}

void XPFreePopup::Hide() {
    StopAllRoutines();
    IMenu::Hide();
}

void XPFreePopup::CheckFreeXP() {
    if (Clock::Now() > RefillTime()) Refill();
    m_Offer->SetActive(HasClaimsLeft());
    m_Countdown->SetActive(!HasClaimsLeft());
    // Repeated checks would otherwise leave several timers writing the same text; stopping must
    // come before the new one starts.
    StopAllRoutines();
    if (!HasClaimsLeft()) StartRoutine(Timer());
    UpdateValues();
}

void XPFreePopup::UpdateValues() {
    adsRemainingText->text = std::to_string(PlayerData::FreeXPRemaining);
    descText->text = HasClaimsLeft() ? "WATCH ADS FOR FREE XP!" : "COME BACK TOMORROW FOR MORE FREE XP!";
}

void XPFreePopup::AdButtonPressed() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::FREEXP);
    Analytics::LogEvent("XP_Chest_Claimed");
    if (!HasClaimsLeft()) Analytics::LogEvent("XP_All_Claimed");
}

Routine XPFreePopup::Timer() {
    // The refill time is read once, and reaching it changes nothing here: the text stays at
    // 00:00:00 until CheckFreeXP runs again.
    for (const DateTime refill = RefillTime(); IsPanelShowing(); co_await Seconds(1)) {
        const TimeSpan left = std::max(refill - Clock::Now(), TimeSpan());
        // Total hours, so that a whole day left reads 24:00:00.
        timeValueText->text =
            fmt::format("{:02}:{:02}:{:02}", TruncateToInt(left.TotalHours()), left.Minutes(), left.Seconds());
    }
}
