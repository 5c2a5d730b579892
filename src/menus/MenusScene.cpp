/*
 * Assembles the menu stack, the shared dialog and top bar, and then the menu screens, one after
 * another within a single assembly scope.
 */
#include "menus/MenusScene.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/endofrun/MenuEndOfLevel.h"
#include "menus/hud/MenuPlay.h"
#include "menus/mainmenu/MenuMain2.h"
#include "menus/pause/MenuPause.h"
#include "menus/select/MenuCharacterSelect.h"
#include "menus/settings/MenuOptions.h"
#include "menus/shop/HoverboardPopup.h"
#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "menus/topbar/Topbar.h"
#include "platform/scene/Scenes.h"

void AssembleMenus() {
    const Scenes::Assembly assembly;
    // The stack comes first, because MenuEndOfLevel::Assemble stores its screen in
    // NMenuManager::Manager.
    NMenuManager::Assemble();
    MessageBox::Assemble();
    Topbar::Assemble();
    MenuMain2::Assemble();
    MenuPlay::Assemble();
    MenuPause::Assemble();
    MenuEndOfLevel::Assemble();
    MenuCharacterSelect::Assemble();
    NewShopMenu::Assemble();
    HoverboardPopup::Assemble();
    MenuOptions::Assemble();
}
