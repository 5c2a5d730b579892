#pragma once

#include <array>

#include "menus/stack/IMenu.h"

class Image;
class ScrollView;
class Text;

/// The shop: chests, boosts and the rewarded videos. Until the chest tutorial is done it offers only the chests, and
/// always holds a free one.
class NewShopMenu : public IMenu {
public:
    static void Assemble();

    void Show() override;
    /// Leaves for the main menu; every fourth time there may be an interstitial advert.
    void BackButtonOnClick();
    void characterPress();
    void HoverboardPress();

    /// Opens a chest of this kind (0 coin, 1 video, 2 gem), buying it first if none is owned.
    void OpenChest(int chestTypeID);
    void HoverboardCoinPress();
    void ScoreBoostPress();
    void SuperBoostPress();
    void HoverboardAdPress();
    void CoinAdPress();
    void GemAdPress();

    void UpdateBoostAmount();

private:
    struct ChestCard {
        /// One of the two shows: the price, or the offer to open a chest that is owned.
        Handle<Image> priceTag, openButton;
        Handle<Text> price, number;
    };

    void Bind(const Layout& layout) override;
    void FrameStep() override;

    void UpdateChests();
    void ShowChestScreen(int chestTypeID);
    /// Both say whether the price was paid.
    bool PayForChest(int chestTypeID);
    bool PayForBoost();

    std::array<ChestCard, 3> m_Chests;
    Handle<Text> hoverBoardAmountText, scoreBoostAmountText, superboostAmountText;
    std::vector<Handle<Image>> m_BoostButtons;
    Handle<SceneObject> hoverboardADButton, ADButtonHolder, chestOnlyBlocker;
    Handle<ScrollView> shopScrollRect;
};
