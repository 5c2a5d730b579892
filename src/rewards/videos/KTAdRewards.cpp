/*
 * Pays the reward behind the main menu's video button and moves on to the next one. Assemble
 * builds the card screen, hooks the click to a button of the main menu and reads the reward list;
 * CreationStep restores the place in that list. A click only asks the video helper for a video,
 * while GiveReward pays, shows the card and steps adNumber on. The icon, the payment and the store
 * all go by that number, which is written out on pause and on quit.
 */
#include "rewards/videos/KTAdRewards.h"

#include "menus/mainmenu/MenuMain2.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "profile/PlayerData.h"
#include "rewards/timers/KTTimedRewards.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

/// The list starts again after this hour of the night.
constexpr int ResetHour = 1;

Saved<int> StoredAdNumber{"KTAdRewardsAdNumber"};

}  // namespace

void KTAdRewards::AdReward::GiveReward() const {
    if (reward == Reward::GEMS) {
        PlayerData::Gems += amount;
    } else {
        PlayerData::Coins += amount;
    }
    Log::Info("reward = {0} || amount = {1}", EnumName(reward), amount);
}

void KTAdRewards::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("KTAdRewards");
    auto& self = layout.Root().Add<KTAdRewards>();
    layout.Bind(self.chestOpenScreen, "chestOpenScreen");
    layout.Bind(self.rewardCard, "rewardCard");
    layout.Bind(self.rewardCardText, "rewardCardText");
    layout.Bind(self.rewardCardIcon, "rewardCardIcon");
    layout.OnClick("continueBtn", &self, [&self] { self.chestOpenScreen->SetActive(false); });

    MenuMain2& mainMenu = *NMenuManager::Manager->m_MenuMain2;
    const Layout button = Layout(mainMenu.Object()).Within("adBtn");
    button.Bind(self.adBtnIcon, "Icon");
    button.OnClick("", &self, &KTAdRewards::AdOnClick);
    mainMenu.ktAdRewards = &self;

    const Json data = Resources::ReadJson("data/videoRewards.json");
    for (const Json& entry : data["mainMenu"].Items()) {
        self.rewards.push_back({.reward = ParseEnum<AdReward::Reward>(entry["reward"].AsText()).value(),
                                .amount = entry["amount"].AsInt(),
                                .icon = entry["icon"].AsText()});
    }
    // The other methods count on at least one entry: SetIcon indexes the list, GiveReward takes a
    // remainder by its size, and CreationStep clamps to its size minus one.
    if (self.rewards.empty()) throw JsonError("data/videoRewards.json has no rewards for the main menu");
}

void KTAdRewards::CreationStep() {
    const bool nightHasPassed =
        KTTimedRewards::LastPauseTime().Hour() <= ResetHour + 1 && Clock::Now().Hour() > ResetHour;
    // The stored place may lie beyond a list that has since become shorter: a stored 7 with five
    // rewards becomes 4, the last index.
    adNumber = nightHasPassed ? 0 : std::clamp(StoredAdNumber.Get(), 0, static_cast<int>(rewards.size()) - 1);
    SetIcon();
}

void KTAdRewards::SetIcon() {
    adBtnIcon->sprite = rewards[adNumber].icon;
}

void KTAdRewards::AdOnClick() {
    Analytics::LogEvent("MainMenuButtons", "ButtonClicked", "WatchAdForReward");
    VideoRewardHelper::Instance()->WatchVideo(RewardType::MainMenuReward);
}

void KTAdRewards::GiveReward() {
    const AdReward& earned = rewards[adNumber];
    chestOpenScreen->SetActive(true);
    earned.GiveReward();
    rewardCardText->text = fmt::format("+ {0}", earned.amount);
    rewardCardIcon->sprite = earned.icon;
    rewardCard->SetActive(true);
    GameAudioController::PlayGemReward1();

    // Steps on only after the payment and the card have used the old place. The remainder wraps
    // the end to the start: with five rewards, 4 is followed by (4 + 1) % 5 = 0.
    adNumber = (adNumber + 1) % static_cast<int>(rewards.size());
    SetIcon();
}

void KTAdRewards::CheckReset() {
    if (lastOnlineCheck.Hour() > ResetHour || Clock::Now().Hour() <= ResetHour) return;
    adNumber = 0;
    // This time has an hour past ResetHour, so later calls return at the first test and do not
    // restart the list again.
    lastOnlineCheck = Clock::Now();
    SetIcon();
}

void KTAdRewards::OnPauseChanged(bool paused) {
    if (paused) Save();
}

void KTAdRewards::Save() const {
    StoredAdNumber = adNumber;
}
