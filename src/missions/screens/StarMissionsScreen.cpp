/*
 * Runs the part that both star-mission screens share, where a paid skip passes through the whole
 * chain. A click looks up the slot's mission, a dialog confirms the price, and the purchase fills
 * the mission's progress. The tab refresh then pays out the finished mission and brings in the
 * next one. Rank changes go through a queue, so their badge animations play one after another. The
 * slides move the upper panel and the lower objects in opposite directions, with an offset of 0 as
 * the resting place.
 */
#include "missions/screens/StarMissionsScreen.h"

#include "foundation/helpers/QLUtility.h"
#include "menus/dialogs/MessageBox.h"
#include "menus/stack/NMenuManager.h"
#include "missions/screens/MissionBadges.h"
#include "missions/screens/MissionMotion.h"
#include "missions/screens/MissionTabObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

namespace {

constexpr float YOffscreenOffset = 10 * MissionMotion::Step;

// Follows the present tier, so it must be read before a refresh advances the mission. The first
// tier pays 1 star and costs 2500 to skip, the fourth pays 4 and costs 10000.
int SkipPrice(const Mission& mission) {
    return mission.Stars() * StarMissionsScreen::SkipPricePerStar;
}

// Takes the handle by reference, so the next call finds this badge and destroys it instead of
// stacking another on top.
void ReplaceBadge(Handle<SceneObject>& badge, SceneObject& parent, int level) {
    if (badge) badge->Destroy();
    badge = &MissionBadges::Instance->GetBadgeAtLevel(level).Instantiate(&parent);
}

}  // namespace

void StarMissionsScreen::Bind(const Layout& layout) {
    layout.Bind(PanelObject, "PanelObject");
    layout.Bind(m_LowerObjects, "LowerObjects");
    layout.Bind(CurrentMultiplierStarObject, "CurrentMultiplierStarObject");
    layout.Bind(LeftBadgeParent, "LeftBadgeParent");
    layout.Bind(RightBadgeParent, "RightBadgeParent");
    for (int slot = 0; slot < Mission::SlotCount; ++slot) {
        const Layout tab = layout.Within(fmt::format("MissionTabs{}", slot));
        MissionTabs[slot] = &tab.Root().Add<MissionTabObject>(tab);
        // The slot is captured by value because the loop variable is gone by the time of a click.
        // The mission is looked up only then, so the button follows whatever the slot holds.
        tab.OnClick(fmt::format("Skip{}", slot), this, [this, slot] { FinishMission(slot); });
    }
}

void StarMissionsScreen::FinishMission(int slot) {
    if (Mission* mission = Mission::InSlot(slot); mission && !MissionTabs[slot]->IsAnimating)
        SkipMission(*mission, slot);
}

void StarMissionsScreen::SkipMission(Mission& missionToSkip, int abc) {
    // A mission at its goal has nothing left to buy, and a dialog already on show must not be
    // doubled.
    if (missionToSkip.HasReachedGoal() || MessageBox::IsShowingDialog()) return;
    const auto question =
        fmt::format("Are you sure you want to skip this mission for {} Coins?", SkipPrice(missionToSkip));
    MessageBox::Show("Are You Sure? ", question, MsgBoxType::YesNo,
                     [self = Handle(this), &missionToSkip, abc](MsgBoxResponse response) {
                         // The answer comes later, when the screen may be gone, hence the handle
                         // test. The mission can be held by reference because its table outlives
                         // the screen.
                         if (response != MsgBoxResponse::Yes || !self) return;
                         if (PlayerData::Coins >= SkipPrice(missionToSkip))
                             return self->SkipMissionAfterPopup(missionToSkip, abc);
                         MessageBox::Show("NOT ENOUGH COINS", "You don't have enough coins to skip this mission.");
                     });
}

void StarMissionsScreen::SkipMissionAfterPopup(Mission& missionToSkip, int abc) {
    if (NMenuManager::Manager->CanSpendAmountAndPurchase(SkipPrice(missionToSkip)) ==
        NMenuManager::PurchaseResult::NO_CURRENCY)
        return;
    // The bar starts from the rank before the skip, which the tab's refresh may move on.
    const int rankBefore = Mission::CurrentRank;
    missionToSkip.Skip = true;
    // HasReachedGoal casts the goal to float in the same way, so the two compare equal even for a
    // goal that float has to round. SetProgress therefore completes the mission at once and clears
    // Skip again.
    missionToSkip.SetProgress(static_cast<float>(missionToSkip.Goal()));
    QueueProgressBar(rankBefore);
    UpdateMissionTab(abc);
    PlayerData::SaveAll();
}

void StarMissionsScreen::UpdateMissionTab(int slot) {
    const Mission* mission = Mission::InSlot(slot);
    if (!mission) return;
    // The tab must show the finished mission before the set is refreshed, since the refresh moves
    // that mission to its next tier and puts another in the slot. The second InSlot call then
    // finds the newcomer for the animation.
    MissionTabs[slot]->UpdateWithMission(*mission, true);
    if (!mission->HasReachedGoal()) return;
    Mission::UpdateCurrentMissionSet();
    if (const Mission* next = Mission::InSlot(slot)) MissionTabs[slot]->AnimateComplete(*next);
}

// Ranks count from 0 and badge levels from 1, so rank 0 shows levels 1 and 2.
void StarMissionsScreen::SetMultiplierText(int currentRank) {
    ReplaceBadge(leftBadge, *LeftBadgeParent, currentRank + 1);
    ReplaceBadge(rightBadge, *RightBadgeParent, currentRank + 2);
}

void StarMissionsScreen::QueueProgressBar(int currentRank) {
    RoutineQueue.push_back(currentRank);
    // The running routine empties the queue itself, so a second one would only overlap its
    // animation.
    if (runningRoutine.IsRunning()) return Log::Info("SIZE {}", RoutineQueue.size());
    runningRoutine = StartRoutine(UpdateProgressBars());
}

void StarMissionsScreen::ClearProgressBarQueue() {
    runningRoutine.Stop();
    RoutineQueue.clear();
}

Routine StarMissionsScreen::UpdateProgressBars() {
    const auto wait = [](float) {};
    while (!RoutineQueue.empty()) {
        const int rank = RoutineQueue.front();
        RoutineQueue.pop_front();
        // An earlier throb may have left the star at another size, so each starts from 1.
        CurrentMultiplierStarObject->SetLocalScale(Vec3(1));
        StartRoutine(MissionMotion::ScaleUpDown(CurrentMultiplierStarObject, 1.2f, 0.7f, true));
        // The callback does nothing, so this is just a delay between the start of the throb and
        // the change of badges.
        co_await MissionMotion::Over(0.5f, true, wait);
        SetMultiplierText(rank);
        OnRankBarUpdated();
    }
}

void StarMissionsScreen::ResetMissionTabsForAnimation() {
    PanelObject->SetLocalPosition({0, YOffscreenOffset, 0});
    m_LowerObjects->SetLocalPosition({0, -YOffscreenOffset, 0});
}

Routine StarMissionsScreen::Slide(float offset) {
    MissionsAnimating = true;
    QLUtility::TweenPositionEaseInOut(PanelObject, TWEEN_POSITION_TIME, {0, offset, 0});
    QLUtility::TweenPositionEaseInOut(m_LowerObjects, TWEEN_POSITION_TIME, {0, -offset, 0});
    co_await Seconds(TWEEN_POSITION_TIME);
    MissionsAnimating = false;
}

Routine StarMissionsScreen::AnimatedShow() {
    ResetMissionTabsForAnimation();
    co_await Slide(0);
}

// The action must not be empty, as calling an empty std::function throws. It is taken by value so
// that it survives the wait inside the routine.
Routine StarMissionsScreen::AnimatedHide(std::function<void()> finishAction) {
    co_await Slide(YOffscreenOffset);
    finishAction();
}
