#pragma once

#include <array>
#include <deque>
#include <functional>

#include "menus/stack/IMenu.h"
#include "missions/stars/Mission.h"

class MissionTabObject;

/// What the two star-mission screens share: the three tabs with their paid skip, the rank's badges and the slides.
/// Slots are numbered 0 to 2.
class StarMissionsScreen : public IMenu {
public:
    static constexpr int SkipPricePerStar = 2500;

    void FinishMissionAOnClick() { FinishMission(0); }
    void FinishMissionBOnClick() { FinishMission(1); }
    void FinishMissionCOnClick() { FinishMission(2); }
    /// Asks first.
    void SkipMission(Mission& missionToSkip, int abc);
    void SkipMissionAfterPopup(Mission& missionToSkip, int abc);

    void UpdateMissionTabA() { UpdateMissionTab(0); }
    void UpdateMissionTabB() { UpdateMissionTab(1); }
    void UpdateMissionTabC() { UpdateMissionTab(2); }
    /// Shows the badges of this rank and the next.
    void SetMultiplierText(int currentRank);

    void ResetMissionTabsForAnimation();
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

protected:
    /// The layout has a `PanelObject`, which slides up and away, and `LowerObjects`, which slides down.
    void Bind(const Layout& layout) override;
    virtual void OnRankBarUpdated() {}

    void UpdateMissionTab(int slot);
    /// Runs the rank bar's routine now, or after those that are waiting.
    void QueueProgressBar(int currentRank);
    void ClearProgressBarQueue();

    std::array<Handle<MissionTabObject>, Mission::SlotCount> MissionTabs;
    bool MissionsAnimating = false;

private:
    void FinishMission(int slot);
    Routine UpdateProgressBars();
    Routine Slide(float offset);

    Handle<SceneObject> PanelObject, m_LowerObjects, CurrentMultiplierStarObject;
    Handle<SceneObject> LeftBadgeParent, RightBadgeParent, leftBadge, rightBadge;
    /// The ranks that the bar has still to show.
    std::deque<int> RoutineQueue;
    RoutineHandle runningRoutine;
};
