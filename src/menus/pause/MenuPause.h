#pragma once

#include "menus/stack/IMenu.h"

/// Freezes the run and shows the word of the day and the missions. Assemble it after the HUD, which spells the word.
class MenuPause : public IMenu {
public:
    static void Assemble();

    /// A column for the rows of the three missions.
    Handle<SceneObject> missionList;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Goes on with the run, after a countdown.
    void BackButtonOnClick();
    /// Abandons the run; its coins are not banked.
    void MainMenuButtonOnClick();

private:
    void Bind(const Layout& layout) override;
    void FrameStep() override;

    Routine HideMe();
};
