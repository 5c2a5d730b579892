#include "editor/windows/GlobalCoinSettingsWindow.h"

#include "editor/records/Subscribers.h"
#include "editor/settings/TSSettings.h"

namespace {

template <class T>
void Apply(T& setting, T value) {
    if (Change(setting, value)) TSSettings::OnCoinSettingsChanged.Raise();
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
    Apply(TSSettings::CoinNumberPerSpawn, TruncateToInt(m_CoinsPerSet.OnDraw()));
}
