#pragma once

#include "missions/screens/StarMissionsScreen.h"

/// The star missions at the end of a run: the completed ones give way to new ones, one after another.
class MenuMissionsComplete : public StarMissionsScreen {
public:
    static void Assemble();

    void Show() override;
    /// Goes on to the high-score screen or the tally.
    void OnBackButtonPressed() override;

    void UpdateAllMissionTabs();
    void SetBarExternal() { SetMultiplierText(Mission::CurrentRank); }

private:
    void Bind(const Layout& layout) override;
    void OnRankBarUpdated() override;
    Routine SlideIn(Handle<MissionTabObject> tabObject, const Mission* mission, float waitTime);
};
