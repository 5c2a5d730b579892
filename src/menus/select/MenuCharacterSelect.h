#pragma once

#include <optional>
#include <vector>

#include "menus/stack/IMenu.h"

class AdvancedScrollView;
class CharacterButton;
class CharacterData;
class HoverboardData;
class Image;
class Text;

/// Browses, buys and equips characters and hoverboards, each on its own tab. Ids are those of the catalogues.
class MenuCharacterSelect : public IMenu {
public:
    enum class currencyType { Coins, CharacterTokens, PremiumCurrency };

    static inline Handle<MenuCharacterSelect> Instance;
    /// The character that the strip is positioned on.
    static inline int selectedCharacterID = 0;
    static inline int nextLeftCharacter = 0, nextRightCharacter = 0;

    static void Assemble();

    void Show() override;
    void OnBackButtonPressed() override;
    void BackButtonOnClick();
    void ShowChest();

    void CharactersOnClick();
    void BikesOnClick();
    void MakeCharacter(int id, int costume);
    /// Showing the board that is on show already equips it, if it is owned.
    void MakeBike(int id, int costume);

    /// Moves the strip to this character and puts it on show.
    void BrowseTo(int id);
    void LeftPress();
    void RightPress();
    /// Aims the strip's arrows at the neighbours of the character it is on, and hides one that has none.
    void RightCheck();
    void LeftCheck();
    void UpdateCharacterUI();
    /// The strip has a button for each character but the last, a prize; this counts him once he is won.
    int CharacterArrayLength() const;

    /// Shows the name, the price and the perk of a character, or else the price of a board.
    void SetEquipText(int id, int costumeId, bool FromCharacter);
    void SetMultiplierText(int id);

    /// Buys or equips what is on show; with `fromDoubleClick` it never buys.
    void EquipOnPress(bool fromDoubleClick);
    void EquipButtonPress();
    void WatchVideoPress();
    /// Goes by the price's magnitude, and tells the player when coins or tokens are short.
    bool CanAfford(currencyType currency, float price);

private:
    /// The button at the foot of a tab, which shows a price, "Equip" or "Equipped".
    struct EquipControl {
        Handle<Button> button;
        Handle<Text> label;
        Handle<Image> icon;

        void Bind(const Layout& layout);
        void Show(std::string text, const char* iconName, std::string_view colour) const;
        void ShowOwned(bool equipped) const;
    };

    struct BoardCard {
        Handle<SceneObject> tick, lock, highlight;
    };

    static int PriceOf(const CharacterData& character, int costume);

    void Bind(const Layout& layout) override;
    void StartStep() override;
    void FrameStep() override;

    void BuildStrip();
    void BuildBoardCards();
    void TakeProfileSelection();
    void ShowTab(bool boards);
    void PlaceModel(float height) const;
    void UpdateBoardCards();
    void SnapToCharacter(int id);
    Routine SlideStripTo(int id);

    void ShowCharacterOffer(CharacterData& character, int costume);
    void ShowBoardOffer(HoverboardData& board);
    void ShowPerk(std::string perk);
    /// Splits the equip button in two for a character that videos can earn.
    void ShowVideoOffer(std::optional<int> rewardIndex);

    void EquipBoard(bool mayBuy);
    void SelectBoard() const;
    void BuyBoard(HoverboardData& board);
    void EquipCharacter(bool mayBuy);
    void SelectCharacter() const;
    bool IsForSale(CharacterData& character, int costume);
    /// False when the balance was short.
    bool BuyCharacter(CharacterData& character, int costume);
    bool Pay(const CharacterData& character, int price);
    Routine MultiplierChange(int bonus);

    /// What is on show, and the glider that goes with the board.
    int prevCharSelected = -1, prevCharacterCostumeSelected = -1;
    int prevBikeSelected = -1, prevBikeCostumeSelected = -1;
    int prevGliderSelected = -1, prevGliderCostumeSelected = -1;
    bool bikesSelected = false;
    /// The entry of the character on show among the video rewards.
    int _characterRewardID = 0;
    /// The board on show can only be won in the running event.
    bool m_IsEventPrize = false;
    Handle<SceneObject> bikeOrCharacter;
    RoutineHandle m_Snap;

    Handle<SceneObject> CharactersBackground, HoverboardObject, m_CharacterStage, CharacterBikeHolder;
    Handle<Button> Characters, hoverboardButton, WatchVideoEquipButton;
    Handle<SceneObject> ScrollLeft, ScrollRight, ScrollLeftHoverboard, ScrollRightHoverboard;
    Handle<Text> SelectedName, HoverboardName, MultiplierText, CurMultiplier, HighScoreText, watchVideoCharacterText;
    EquipControl EquipButton, EquipButtonHoverboard;
    Handle<UiRect> scrollViewContent;
    std::vector<Handle<CharacterButton>> characterArray;
    Handle<AdvancedScrollView> BikeScroll;
    std::vector<BoardCard> m_BoardCards;
};
