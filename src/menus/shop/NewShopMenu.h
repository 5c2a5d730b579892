#pragma once

#include "menus/stack/IMenu.h"

/// The shop: chests, boosts and the rewarded videos.
class NewShopMenu : public IMenu {
public:
    static void Assemble();

    void Show() override;
    /// Opens a chest of this kind (0 coin, 1 video, 2 gem), buying it first if none is owned.
    void OpenChest(int chestTypeID);
    void UpdateBoostAmount();
};
