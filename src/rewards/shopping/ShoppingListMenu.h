#pragma once

#include "menus/stack/IMenu.h"

class Image;
class Text;

/// One row of the shopping list: how many of an item the player has collected towards a scratch card.
class ShoppingListMenuItem : public Component {
public:
    ShoppingListMenuItem(int itemId, const Layout& row);

    void UpdateProgress();

private:
    void StartStep() override { UpdateProgress(); }

    int id;
    Handle<Image> progressFill;
    Handle<Text> progressText;
};

/// The screen that shows the progress of the four shopping items.
class ShoppingListMenu : public IMenu {
public:
    static void Assemble();

    void Show() override;

    void DailywordButtonPressed();
    void HomeButtonPressed();
    void ChestButtonPressed();

private:
    void Bind(const Layout& layout) override;

    std::array<Handle<ShoppingListMenuItem>, 4> shoppingItems;
};
