#pragma once

#include "missions/screens/StarMissionsScreen.h"

class Button;

/// The star missions between runs, with ways on to the characters, the boards, the word hunt and a new run.
class MenuMissions : public StarMissionsScreen {
public:
    static MenuMissions* Assemble();

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void UpdateAllMissionTabs();
    void BackButtonOnClick();
    void CharactersOnClick() { OpenSelection(*Characters); }
    void BoardsOnClick() { OpenSelection(*Boards); }
    void DailyTaskButtonOnClick();
    void MissionsButtonOnClick() {}
    void AchievementsButtonOnClick() {}
    void RunFromMissions();
    void HideInbetweenRunLower();

private:
    void Bind(const Layout& layout) override;
    void FrameStep() override;
    void OpenSelection(const Button& pressed);

    Handle<SceneObject> LowerButtons, InBetweenLowerButtons, Notification;
    /// `Awards` stands for this screen, and so is greyed on it.
    Handle<Button> Characters, Boards, Awards;
    Handle<UiRect> bottomPanel;
};
