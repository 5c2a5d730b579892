/*
 * Presents the star missions after a run and swaps the finished ones for their successors. Show
 * puts up the rank as it stood, then UpdateAllMissionTabs notes the finished slots, advances the
 * mission set and starts a delayed slide for each of them. Leaving is blocked while the screen
 * animates, and ShowRunResult then picks the next screen.
 */
#include "missions/screens/MenuMissionsComplete.h"

#include "menus/stack/NMenuManager.h"
#include "missions/screens/MissionTabObject.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

constexpr float FirstSlideDelay = 0.5f;
constexpr float SlideInterval = 0.3f;

void SaveRankAndFlush() {
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

void ShowRunResult() {
    if (!GameData::HitHighscore) return NMenuManager::Manager->OnDeathMenuShow();
    NMenuManager::Manager->DisplayMenuHighScore(GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta);
}

}  // namespace

void MenuMissionsComplete::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MissionComplete = Load<MenuMissionsComplete>("MenuMissionsComplete");
}

void MenuMissionsComplete::Bind(const Layout& layout) {
    StarMissionsScreen::Bind(layout);
    layout.OnClick("ContinueObject", this, &MenuMissionsComplete::OnBackButtonPressed);
}

void MenuMissionsComplete::Show() {
    IMenu::Show();
    ClearProgressBarQueue();
    // The rank is shown before UpdateAllMissionTabs advances the mission set, so the bar starts
    // from the old value and the queued steps lead to the new one.
    SetBarExternal();
    UpdateAllMissionTabs();
    StartRoutine(AnimatedShow());
}

void MenuMissionsComplete::UpdateAllMissionTabs() {
    std::vector<int> finishedSlots;
    // Finished slots are collected before the set is updated, because afterwards InSlot gives the
    // successors and the goals reached can no longer be seen.
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        const Mission* mission = Mission::InSlot(slot);
        if (!mission) continue;
        MissionTabs[slot]->UpdateWithMission(*mission, true);
        if (mission->HasReachedGoal()) finishedSlots.push_back(slot);
    }
    Mission::UpdateCurrentMissionSet();
    // With three finished slots the slides start after about 0.5, 0.8 and 1.1 seconds. InSlot now
    // gives the new mission, or null for a slot left empty, which SlideIn skips.
    for (float delay = FirstSlideDelay; const int slot : finishedSlots) {
        StartRoutine(SlideIn(MissionTabs[slot], Mission::InSlot(slot), delay));
        QueueProgressBar(Mission::CurrentRank);
        delay += SlideInterval;
    }
    // Saved without waiting for the slides, so closing the game during them does not lose the new
    // rank.
    SaveRankAndFlush();
}

Routine MenuMissionsComplete::SlideIn(Handle<MissionTabObject> tabObject, const Mission* mission, float waitTime) {
    co_await Seconds(waitTime);
    if (mission) tabObject->AnimateComplete(*mission);
}

void MenuMissionsComplete::OnRankBarUpdated() {
    SaveRankAndFlush();
}

void MenuMissionsComplete::OnBackButtonPressed() {
    if (MissionsAnimating) return;
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide(ShowRunResult));
}
