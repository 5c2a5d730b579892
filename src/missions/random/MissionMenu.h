#pragma once

#include "menus/stack/IMenu.h"

/// The screen that shows the three random missions between runs.
class MissionMenu : public IMenu {
public:
    static void Assemble();

    /// MissionManager puts the rows here.
    Handle<SceneObject> missionList;

    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    void BackButtonOnClick();
    void CharacterPressed();
    void HoverboardPressed();

private:
    void Bind(const Layout& layout) override;
};
