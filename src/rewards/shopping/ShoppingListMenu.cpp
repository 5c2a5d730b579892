/*
 * Shows how far the player is with each shopping item and leads on to other menus. Collected
 * amounts come from PlayerData and targets from the play menu, which must therefore exist before a
 * row is updated. Rows keep no amounts of their own: they read them when they start and each time
 * the screen is shown.
 */
#include "rewards/shopping/ShoppingListMenu.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "platform/net/Analytics.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

ShoppingListMenuItem::ShoppingListMenuItem(int itemId, const Layout& row) : id(itemId) {
    row.Bind(progressFill, "progressFill");
    row.Bind(progressText, "progressText");
}

void ShoppingListMenuItem::UpdateProgress() {
    const int currentValue = PlayerData::GetShoppingItem(id);
    const int targetValue = NMenuManager::Manager->m_MenuPlay->shoppingTargets.at(id);
    // Having 3 of 5 fills 0.6 of the bar; 7 of 5 fills it completely, though the text still says
    // 7/5. The target counts as at least 1 here, so a target of 0 doesn't divide by zero.
    progressFill->fillAmount = Clamp01(static_cast<float>(currentValue) / static_cast<float>(std::max(targetValue, 1)));
    progressText->text = fmt::format("{}/{}", currentValue, targetValue);
}

void ShoppingListMenu::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->shoppingListMenu = Load<ShoppingListMenu>("ShoppingListMenu");
}

void ShoppingListMenu::Bind(const Layout& layout) {
    for (int id = 0; id < std::ssize(shoppingItems); ++id) {
        // The row's number in the layout is also the item's id in PlayerData and in the targets.
        const Layout row = layout.Within(fmt::format("shoppingItems{}", id));
        shoppingItems[id] = &row.Root().Add<ShoppingListMenuItem>(id, row);
    }
    layout.OnClick("dailywordButton", this, &ShoppingListMenu::DailywordButtonPressed);
    layout.OnClick("homeButton", this, &ShoppingListMenu::HomeButtonPressed);
    layout.OnClick("chestButton", this, &ShoppingListMenu::ChestButtonPressed);
}

void ShoppingListMenu::Show() {
    Analytics::LogEvent("ShoppingList_Visited");
    for (ShoppingListMenuItem* item : shoppingItems) item->UpdateProgress();
    IMenu::Show();
}

void ShoppingListMenu::DailywordButtonPressed() {
    NMenuManager::Manager->DisplayDailyTaskMenu();
}

void ShoppingListMenu::HomeButtonPressed() {
    NMenuManager::Manager->DisplayMainMenu();
}

void ShoppingListMenu::ChestButtonPressed() {
    NMenuManager::Manager->DisplayShopMenu(NMenuManager::neither);
}
