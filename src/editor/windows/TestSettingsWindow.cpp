/*
 * Writes the chosen environment and sub-theme into PlayTest's shared settings at each draw; the
 * button then defers the start of the test and closes the window.
 */
#include "editor/windows/TestSettingsWindow.h"

#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "world/PlayTest.h"

TestSettingsWindow::TestSettingsWindow()
    : BaseWindow("Test Settings", AboveMiddle(TSSettings::DialogWidth, TSSettings::DialogHeight)) {}

void TestSettingsWindow::_DrawWindow() {
    tempCellTheme = m_ThemeDropDown.Choose("Theme", tempCellTheme);
    // The theme's number is the index into the environments, so both must keep the same order;
    // at() throws when there is no entry.
    PlayTest::testEnvironment = m_MainInstance->environments.at(static_cast<size_t>(tempCellTheme));
    PlayTest::testSubTheme = m_TypeDropDown.Choose("Type", PlayTest::testSubTheme);
    Gui::Space(Gui::RowHeight);
    if (!Gui::Button("Test")) return;
    m_MainInstance->Defer(&TSMain::StartTest);
    _Close();
}
