/*
 * Builds the sale announcement from its layout and keeps its countdown text current. The component
 * sits on the layout's root and shows or hides Panel beneath it, so FrameStep checks the panel
 * itself before writing the time left.
 */
#include "rewards/sales/MenuSalePopup.h"

#include "menus/settings/MenuOptions.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/stack/NMenuManager.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "rewards/sales/SaleManager.h"

MenuSalePopup& MenuSalePopup::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Load("MenuSalePopup");
    auto& popup = layout.Root().Add<MenuSalePopup>();
    layout.Bind(popup.Panel, "Panel");
    layout.Bind(popup.TitleOfPurchase, "TitleOfPurchase");
    layout.Bind(popup.Tagline, "Tagline");
    layout.Bind(popup.RemainingTime, "RemainingTime");
    layout.Bind(popup.DiscountFrom, "DiscountFrom");
    layout.Bind(popup.DiscountTo, "DiscountTo");
    layout.OnClick("CloseBttn", &popup, &MenuSalePopup::ClosePopup);
    return popup;
}

void MenuSalePopup::ClosePopup() {
    const NMenuManager& menus = *NMenuManager::Manager;
    // The order decides what a tap closes: the first open panel goes and the rest stay. With the
    // settings and the sale both open, the first tap closes the settings and the second the sale.
    for (SceneObject* panel : {menus.HoverboardPopup->Panel, menus.m_MenuSettings->Panel, Panel}) {
        if (panel->IsActiveSelf()) return panel->SetActive(false);
    }
}

void MenuSalePopup::FrameStep() {
    if (!Panel->IsActiveSelf()) return;
    RemainingTime->text = SaleManager::IsSaleDay() ? "Ends in " + SaleManager::TimeUntilSaleEnd()
                                                   : "Starts in " + SaleManager::TimeUntilNextSale();
}
