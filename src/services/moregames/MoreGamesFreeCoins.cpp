/*
 * Runs the reward through its states: ready, in flight, then claimed and waiting. Init restores a
 * stored wait, OnClick plays the flight, Settle pays and stores the next wait, and UpdateTime ends
 * the wait when its time comes. The button is open while neither claimed nor m_InFlight is set.
 * Despite its name, timeRemaining is the moment when the next claim opens, not a length of time.
 */
#include "services/moregames/MoreGamesFreeCoins.h"

#include "foundation/helpers/KTHelpers.h"
#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "platform/core/Clock.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

// Settle writes this key together with TimeKey and Init reads both, so renaming either one loses
// the waits already stored.
constexpr const char* ClaimedKey = "MGFCClaimed";
constexpr const char* TimeKey = "MGFCTimeRemaining";
/// By RewardType.
constexpr std::array Pictures{"coinPile", "gemPile", "key"};

}  // namespace

MoreGamesFreeCoins::MoreGamesFreeCoins(const Layout& tile, SceneObject& panel)
    : m_Flight(RewardCollection::Assemble(panel)) {
    tile.Bind(button, "ClaimButton");
    tile.Bind(amountText, "amountText");
    tile.Bind(timerText, "timerText");
    tile.Bind(rewardSprite, "rewardSprite");
    tile.Bind(tick, "tick");
    tile.Bind(m_Timer, "Timer");
    // What has landed would stay on the counter as a speck.
    m_Flight.endSize = Vec2(0);
}

void MoreGamesFreeCoins::Init(int rewardAmount, RewardType type) {
    claimed = KTHelpers::GetBool(ClaimedKey);
    // No wait is longer than a whole one, whatever was stored or however the clock was set since.
    timeRemaining = std::min(DateTime::Parse(Preferences::GetString(TimeKey)).value_or(DateTime()),
                             Clock::Now().AddHours(hoursToUnlock));
    amount = rewardAmount;
    rewardType = type;
    amountText->text = std::to_string(amount);

    const Topbar& topbar = *NMenuManager::Manager->topbar;
    m_Flight.sprite = rewardSprite->sprite = Pictures[static_cast<size_t>(type)];
    m_Flight.startTarget = &rewardSprite->Object();
    m_Flight.endTarget = &(type == RewardType::Coins ? topbar.coinsIcon : topbar.gemsIcon)->Object();
    m_Flight.DisableParticles();
    UpdateTime();
}

void MoreGamesFreeCoins::UpdateTime() {
    const TimeSpan left = timeRemaining - Clock::Now();
    // The wait ends once less than a second is left; 3725 seconds show as 01:02:05. The stored
    // flag stays true, but the next Init finds the time past and drops the claim here again.
    claimed = claimed && left.TotalSeconds() >= 1;
    if (claimed) timerText->text = fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
    ShowState();
}

bool MoreGamesFreeCoins::CanClaim() const {
    return !claimed && !m_InFlight;
}

void MoreGamesFreeCoins::ShowState() const {
    button->interactable = CanClaim();
    tick->SetActive(claimed);
    m_Timer->SetActive(claimed);
}

Routine MoreGamesFreeCoins::OnClick() {
    // Set before ShowState, so the button is closed for the whole flight.
    m_InFlight = true;
    ShowState();
    m_Flight.PerformAnimation();
    co_await Seconds(m_Flight.speed);
    Settle();
}

void MoreGamesFreeCoins::Settle() {
    // Reads and clears the flag in one step, so the reward is paid once, whether the end of
    // OnClick or a quit comes here first.
    if (!std::exchange(m_InFlight, false)) return;
    switch (rewardType) {
        case RewardType::Coins: PlayerData::Coins += amount; break;
        case RewardType::Gems: PlayerData::Gems += amount; break;
        case RewardType::Keys:
            // The sum is made in 64 bits so that it cannot overflow before Saturate gets it, and
            // both copies receive the same total.
            PlayerData::CurrencyThree = GameData::CurrencyThree =
                Saturate(std::int64_t{GameData::CurrencyThree} + amount);
            break;
    }
    claimed = true;
    timeRemaining = Clock::Now().AddHours(hoursToUnlock);
    KTHelpers::SetBool(ClaimedKey, true);
    Preferences::SetString(TimeKey, timeRemaining.ToString());
    UpdateTime();
}
