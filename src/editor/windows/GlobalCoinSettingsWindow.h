#pragma once

#include "editor/gui/TSGUIFloatWidget.h"
#include "editor/windows/BaseWindow.h"

/// Edits the three values that every coin set is laid out from.
class GlobalCoinSettingsWindow final : public BaseWindow {
public:
    GlobalCoinSettingsWindow();

private:
    void _DrawWindow() override;

    TSGUIFloatWidget m_CoinHeightCurve, m_CoinLength, m_CoinsPerSet;
};
