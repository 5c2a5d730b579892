#pragma once

#include "editor/gui/GUIPopup.h"
#include "editor/windows/BaseWindow.h"
#include "world/track/enCellTheme.h"

/// Chooses the world and the area of a play test, and starts it.
class TestSettingsWindow final : public BaseWindow {
public:
    TestSettingsWindow();

private:
    void _DrawWindow() override;

    GUIPopup m_TypeDropDown, m_ThemeDropDown;
    enCellTheme tempCellTheme = enCellTheme::Islands;
};
