/*
 * Shows the next unclaimed day's reward and pays it when the exit button is clicked or the game
 * quits. Show keeps the day in rewardDay, and both paying paths take it out again, so one offer is
 * paid once. After each payment DailyTaskManager is told through RewardClaimed.
 */
#include "rewards/wordhunt/WordHuntRewardPopup.h"

#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "rewards/wordhunt/RewardDay.h"

void WordHuntRewardPopup::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("WordHuntRewardPopup");
    auto& popup = layout.Root().Add<WordHuntRewardPopup>();
    layout.Bind(popup.panel, "panel");
    layout.Bind(popup.rewardIcon, "rewardIcon");
    layout.Bind(popup.rewardValue, "rewardValue");
    layout.Bind(popup.m_DayText, "DayText");
    layout.OnClick("exitButton", &popup, &WordHuntRewardPopup::GiveReward);
    NMenuManager::Manager->wordhuntPopup = &popup;
}

void WordHuntRewardPopup::Show() {
    rewardDay = DailyTaskManager::Manager->NextRewardDay();
    if (!rewardDay) return;
    Log::Info("DAY: {}", rewardDay->Day);
    m_DayText->text = fmt::format("Your reward for day {}", rewardDay->Day);
    rewardValue->text = rewardDay->Amount->text;
    rewardIcon->sprite = rewardDay->iconImage->sprite;
    panel->SetActive(true);
    GameAudioController::PlayUIUnlock();
}

void WordHuntRewardPopup::GiveReward() {
    // The exchange empties rewardDay before paying, so a second click finds null and only closes
    // the panel.
    if (const RewardDay* day = std::exchange(rewardDay, nullptr)) {
        day->ClaimRewards();
        DailyTaskManager::Manager->RewardClaimed();
        GameAudioController::PlayGemReward1();
    }
    panel->SetActive(false);
}

void WordHuntRewardPopup::OnQuit() {
    DailyTaskManager& hunt = *DailyTaskManager::Manager;
    // The flag stands for a completed word whose popup is still to be shown, so its day is fetched
    // here. With the flag clear, a day already on offer is kept and paid below.
    if (std::exchange(hunt.showWordCompletePopup, false)) rewardDay = hunt.NextRewardDay();
    if (const RewardDay* day = std::exchange(rewardDay, nullptr)) {
        day->ClaimRewards();
        hunt.RewardClaimed();
    }
}
