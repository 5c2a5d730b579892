/*
 * Copies three number widgets into the shared coin settings at each draw, and raises the settings
 * event for each value that Change reports as changed. A new coin count is also checked against
 * the tiles' limits and taken back if it fails.
 */
#include "editor/windows/GlobalCoinSettingsWindow.h"

#include "editor/main/TSMain.h"
#include "editor/records/Subscribers.h"
#include "editor/settings/TSSettings.h"

namespace {

template <class T>
bool Apply(T& setting, T value) {
    if (!Change(setting, value)) return false;
    TSSettings::OnCoinSettingsChanged.Raise();
    return true;
}

}  // namespace

GlobalCoinSettingsWindow::GlobalCoinSettingsWindow()
    : BaseWindow("Global Coin Settings", Centred(TSSettings::CoinDialogWidth, TSSettings::DialogHeight)),
      m_CoinHeightCurve("Curve Height", TSSettings::CoinHeightCurve),
      m_CoinLength("Length", TSSettings::CoinLength),
      m_CoinsPerSet("Coins Per Set", static_cast<float>(TSSettings::CoinNumberPerSpawn)) {}

void GlobalCoinSettingsWindow::_DrawWindow() {
    Apply(TSSettings::CoinHeightCurve, m_CoinHeightCurve.OnDraw());
    Apply(TSSettings::CoinLength, m_CoinLength.OnDraw());
    const int coinsPerSet = TSSettings::CoinNumberPerSpawn;
    // The count is applied before the check, so that the check sees it in force. On a refusal the
    // second Apply raises the event again, which lets subscribers follow back, and the widget is
    // reset too, or the next draw would apply the refused count once more.
    if (Apply(TSSettings::CoinNumberPerSpawn, TruncateToInt(m_CoinsPerSet.OnDraw())) &&
        !m_MainInstance->AreTilesWithinTheGame()) {
        Apply(TSSettings::CoinNumberPerSpawn, coinsPerSet);
        m_CoinsPerSet.SetValue(static_cast<float>(coinsPerSet));
    }
}
