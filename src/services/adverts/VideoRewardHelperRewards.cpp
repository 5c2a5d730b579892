/// What each kind of rewarded video pays.

#include "menus/dialogs/MessageBox.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/select/MenuCharacterSelect.h"
#include "menus/stack/NMenuManager.h"
#include "missions/xp/XPFreePopup.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"
#include "rewards/chests/ChestOpening.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/login/MenuDailyLogin.h"
#include "rewards/revive/MenuResurrection.h"
#include "rewards/videos/FreeCharacterMenu.h"
#include "rewards/videos/KTAdRewards.h"
#include "rewards/videos/KTCharacterRewards.h"
#include "rewards/wheel/MenuWheelSpin.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

constexpr int DeathCoins = 500;
// The text in GiveHoverboards spells out the 3, as GiveFreeXP does the 10 of FreeXP, so each
// number has to change together with its text.
constexpr int FreeHoverboards = 3;
constexpr int FreeXP = 10;

void Announce(const std::string& text) {
    MessageBox::Show("Reward", text);
}

void GiveCoins(int amount) {
    PlayerData::Coins += amount;
    Analytics::LogEarn("coins", amount);
    Announce(fmt::format("You've earned {} Coins!", amount));
}

void GiveGems(int amount) {
    PlayerData::Gems += amount;
    Analytics::LogEarn("gems", amount);
    Announce(fmt::format("You've earned {} Gems!", amount));
}

// Pays the rest of a multiplied run. With 120 run coins and CoinForAd_Amount at 3, extra is 120 *
// 2 = 240. The exchange sets the run's count to zero as it reads it, so a second call pays nothing
// for the same run.
void MultiplyRunCoins() {
    const int runCoins = std::exchange(GameData::CoinsCollectedOnRun, 0);
    // The 64-bit operand makes the whole product 64-bit, so a large run cannot overflow before
    // Saturate brings it back to an int.
    const int extra = Saturate(runCoins * (std::int64_t{RemoteConfig::GetInt("CoinForAd_Amount")} - 1));
    PlayerData::Coins += extra;
    Analytics::LogEarn("coins", runCoins);
    // The coins are already credited by now; a dialog that is on screen only suppresses the
    // announcement.
    if (!MessageBox::IsShowingDialog()) Announce(fmt::format("You earned another {} Coin(s)!", extra));
}

void GiveHoverboards() {
    PlayerData::Hoverboard += FreeHoverboards;
    Log::Info("KTADs: hoverboard count = {}", int{PlayerData::Hoverboard});
    Announce("You've earned 3 Hoverboards!");
}

// Counts one video towards the entry at `index` and equips the character when the count reaches
// its target. An index outside the list ends the call with nothing counted.
void CountCharacterVideo(size_t index) {
    Log::Info("REWARDME");
    auto& entries = KTCharacterRewards::Instance->characterRewards;
    if (index >= entries.size()) return;
    auto& entry = entries[index];
    ++entry.videosWatched;
    // Raised after the increment, so handlers that read the entry find the new count.
    KTCharacterRewards::GiveReward.Raise();

    MenuCharacterSelect& select = *NMenuManager::Manager->m_MenuCharacterSelect;
    select.SetEquipText(entry.characterID, 0, true);
    // Equality rather than "at least": with videosToWatch at 3, the third video equips and
    // announces, and a fourth is counted without doing so again.
    if (entry.videosWatched != entry.videosToWatch) return;
    select.EquipOnPress(false);
    Announce("You've unlocked a new character!");
    Analytics::LogEvent("Ad", "Watched", fmt::format("Unlocked {}", entry.name));
}

// Adds a random number of tokens to the current event. With no events manager or no current event
// the video pays nothing, and no message box is shown in either case.
void GiveEventTokens() {
    Log::Info("KTADs: EventTokens");
    const int amount = Random::Range(7, 20);
    if (!FWEventsManager::Instance || !FWEventsManager::Instance->currentEvent) return;
    FWEvent& event = *FWEventsManager::Instance->currentEvent;
    event.SetTokens(Saturate(std::int64_t{event.Tokens()} + amount));
}

void OpenVideoChest() {
    Log::Info("AD: AD CHEST WATCHED");
    Analytics::LogEvent("Chests", "AD_Chest_Opened", 1);
    ChestOpening& chest = *NMenuManager::Manager->chestOpeningPopup;
    // The kind is set before Show, so the popup already has it when it opens.
    chest.chestType = ChestOpening::CHESTTYPE::AD;
    chest.Show();
}

void GiveFreeXP() {
    Analytics::LogEvent("XP", "FREE_XP_AD_WATCHED", 1);
    PlayerData::currentXP += FreeXP;
    PlayerData::FreeXPRemaining -= 1;
    // Called after both values have changed, so the popup's check runs against the new XP and the
    // new remaining count.
    NMenuManager::Manager->XPFreePopup->CheckFreeXP();
    Announce("You've earned 10 Free XP");
}

// Counts towards the one character fixed by FreeCharacterMenu. Below the target only the menu's
// text is refreshed; at the target or beyond, each call unlocks and selects the character and
// returns to the main menu.
void CountFreeCharacterVideo() {
    PlayerData::WatchedCharVideos += 1;
    NMenuManager::Manager->freeCharMenu->UpdateText();
    if (PlayerData::WatchedCharVideos < FreeCharacterMenu::VideosToWatch) return;
    CharacterData::GetDataForID(FreeCharacterMenu::CharacterId)->UnlockAndSelect(0);
    NMenuManager::Manager->DisplayMainMenu();
}

}  // namespace

// Pays for one video by its kind: some kinds are settled by the helpers above, others handed to
// the menu that owns them. The menu manager must exist even for `none`, since it is dereferenced
// before the switch. There is no default case, so a compiler with switch warnings on can point out
// a new kind that has no branch.
void VideoRewardHelper::GiveReward(RewardType rewardType) {
    NMenuManager& menus = *NMenuManager::Manager;
    switch (rewardType) {
        case RewardType::none: return Log::Info("KTADs: None");
        case RewardType::basicCoins:
            Log::Info("KTADs: basicCoins");
            // The amount is read at the moment of payment, so a changed remote setting applies
            // from the next video on.
            return GiveCoins(RemoteConfig::GetInt("Ad_Reward_Coins"));
        case RewardType::basicGem:
            Log::Info("KTADs: basicGems");
            return GiveGems(RemoteConfig::GetInt("Ad_Reward_Gems"));
        case RewardType::basicBounus: Log::Info("KTADs: basicBounus"); return menus.DisplayMenuMysteryCard();
        case RewardType::basicRez: Log::Info("KTADs: basicRez"); return menus.m_MenuResurrection->VideoWatched();
        case RewardType::doubleCoins: Log::Info("KTADs: doubleCoins"); return MultiplyRunCoins();
        case RewardType::DeathCoins: Log::Info("KTADs: DeathCoins"); return GiveCoins(DeathCoins);
        case RewardType::BasicChest: return Log::Info("KTADs: basicChest");
        case RewardType::hoverboardFree: return GiveHoverboards();
        case RewardType::SpinWheel:
            Analytics::LogEvent("Ad", "Watched", "SpinWheel");
            return menus.m_MenuWheelSpin->Spin();
        case RewardType::ScoreBoost: PlayerData::ScoreBoost += 1; return Announce("You've earned 1 Score Boost!");
        case RewardType::SuperBoost: PlayerData::SuperBoost += 1; return Announce("You've earned 1 Super Boost!");
        // The cast turns a negative number into a huge index, which the bounds check in
        // CountCharacterVideo then rejects.
        case RewardType::Character: return CountCharacterVideo(static_cast<size_t>(rewardCharacterNo));
        case RewardType::MainMenuReward: return menus.m_MenuMain2->ktAdRewards->GiveReward();
        case RewardType::EventToken: return GiveEventTokens();
        case RewardType::doubleDailyLogin: return menus.m_DailyLogin->GiveReward(true);
        case RewardType::ADCHEST: return OpenVideoChest();
        case RewardType::DOUBLECHESTREWARD:
            Log::Info("AD: DOUBLE CHEST REWARD");
            Analytics::LogEvent("Chests", "Chest_Reward_Doubled", 1);
            return menus.chestOpeningPopup->DoubleReward();
        case RewardType::FREEXP: return GiveFreeXP();
        case RewardType::CHARACTER: return CountFreeCharacterVideo();
        case RewardType::houseUpgrade:
        case RewardType::DailyGems: return;
    }
}
