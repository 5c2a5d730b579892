/*
 * Opens the shopping list from the daily menu and checks that its counts are read afresh at each
 * opening and that its buttons lead to the right menus.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "rewards/shopping/ShoppingListMenu.h"

using ShoppingListTest = GameTest;

TEST_F(ShoppingListTest, ShowsTheCountsOfTheMomentAndLeadsOn) {
    LaunchAsRegular();
    Play("tap Daily\ntap shoppingListButton\nexpect 0/15\nexpect 0/30\ncheck\ntap dailywordButton");
    // Changed while the list is closed, so 7/20 shows that opening reads it again; the bar is then
    // 7 / 20 = 0.35 full.
    Preferences::SetInt("ShoppingItem1", 7);
    Play("assert menu = MenuDailyTask\ntap shoppingListButton\nexpect 7/20");
    const Layout list(NMenuManager::Manager->shoppingListMenu->Object());
    EXPECT_FLOAT_EQ(list.Get<Image>("shoppingItems1/progressFill").fillAmount, 0.35f);
    Play("tap chestButton\nassert menu = NewShopMenu");
}
