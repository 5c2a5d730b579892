#pragma once

#include "menus/stack/IMenu.h"

class Text;

/// Celebrates a new best score: the run's hero rides into view on the run's board.
class MenuHighScore : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void OnBackButtonPressed() override { TapToContinueOnClick(); }
    void TapToContinueOnClick();

private:
    void Bind(const Layout& layout) override;
    Routine ScaleForward();
    Routine FadeInMusic();

    Handle<SceneObject> CharacterHolder, m_PlayerObject;
    Handle<Text> m_Score;
};
