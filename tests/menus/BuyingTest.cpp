/*
 * Plays purchases through the real menus with short scripts of taps and compares balances, stock
 * and ownership before and after. ExpectSale carries most of the tests: it tries a button with too
 * little money, then with just enough, and reads what is owned through a function, so that
 * counters and unlocked characters are handled alike. The other tests cover what surrounds a sale:
 * chests already owned, the tutorial gift, where a list opens again, and the prize character who
 * is kept off the strip.
 */
#include "MenusTest.h"
#include "menus/dialogs/MessageBox.h"
#include "menus/select/MenuCharacterSelect.h"
#include "menus/shop/NewShopMenu.h"
#include "platform/scene/SceneObject.h"
#include "player/state/GameData.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"
#include "profile/PlayerData.h"
#include "profile/Saved.h"
#include "rewards/chests/ChestOpening.h"

namespace {

class BuyingTest : public MenusTest {
protected:
    /// Taps the button with one unit less than `least`, which must buy nothing, and then with exactly that much.
    void ExpectSale(const std::string& button, Stored<int>& balance, int least, int price,
                    const std::function<int()>& owned) {
        SCOPED_TRACE(button);
        const int before = owned();
        // The sum needed and the price are separate, because some buttons insist on a coin being
        // left: with 501 needed and a price of 500, a balance of 500 must buy nothing.
        balance = least - 1;
        Play(fmt::format("wait 0.5\ntap {}\nwait 0.1", button));
        EXPECT_EQ(balance.Get(), least - 1);
        EXPECT_EQ(owned(), before);
        // Closes the message a refusal may have raised, so that the next tap reaches the button.
        MessageBox::DisableBox();

        balance = least;
        Play(fmt::format("tap {}", button));
        EXPECT_EQ(balance.Get(), least - price);
        EXPECT_EQ(owned(), before + 1);
    }

    static std::function<int()> Count(const Stored<int>& value) {
        // Holds a reference to the stored value, so each call reads the current count and not the
        // one at the time of creation.
        return [&value] { return value.Get(); };
    }
    static std::function<int()> Owns(CharacterData& character) {
        // Ownership is given as 0 or 1, so that a sale raises it by one like a count. The
        // character must therefore still be locked at the start.
        return [&character] { return character.IsUnlocked(0) ? 1 : 0; };
    }
};

TEST_F(BuyingTest, TheShopKeepsTheLastCoinButThePopupTakesIt) {
    LaunchAsRegular();
    Play("tap Shop");
    // The three boosts in the shop leave one coin: 501 - 500 = 1.
    ExpectSale("hoverboardCoinButton", PlayerData::Coins, 501, 500, Count(PlayerData::Hoverboard));
    ExpectSale("scoreBoostButton", PlayerData::Coins, 501, 500, Count(PlayerData::ScoreBoost));
    ExpectSale("superBoostButton", PlayerData::Coins, 501, 500, Count(PlayerData::SuperBoost));
    Play("tap homeButton\ntap BoardsButton");
    // The pop-up sells the same board for the last coin, down to 0.
    ExpectSale("BuyCoinsBttn", PlayerData::Coins, 500, 500, Count(PlayerData::Hoverboard));
}

TEST_F(BuyingTest, ACoinChestCostsItsPrice) {
    LaunchAsRegular();
    Play("tap Shop");
    ExpectSale("coinChest", PlayerData::Coins, 5000, 5000, Count(PlayerData::ChestCoinNumber));
    // A bought chest goes straight to its opening, which takes the place of the shop.
    EXPECT_TRUE(Menus().chestOpeningPopup->IsPanelShowing());
    EXPECT_FALSE(Menus().m_MenuShop->IsPanelShowing());
}

TEST_F(BuyingTest, AGemChestCostsItsPrice) {
    LaunchAsRegular();
    Play("tap Shop");
    ExpectSale("gemChest", PlayerData::Gems, 50, 50, Count(PlayerData::ChestGemNumber));
    EXPECT_EQ(Menus().chestOpeningPopup->chestType, ChestOpening::CHESTTYPE::GEM);
}

TEST_F(BuyingTest, AnOwnedChestOpensForNothing) {
    LaunchAsRegular();
    // 6000 coins would pay for a chest at 5000, so an unchanged balance shows that the owned chest
    // was used and not that money was short.
    Play("give Coins 6000\ngive ChestCoinNumber 1\ntap Shop\ntap coinChest\nassert Coins = 6000");
    EXPECT_TRUE(Menus().chestOpeningPopup->IsPanelShowing());
}

TEST_F(BuyingTest, TheChestsButtonFindsTheChestsWhereverTheShopWasLeft) {
    const auto chestY = [] {
        for (const WidgetInfo& widget : Canvas::VisibleWidgets()) {
            if (widget.name == "coinChest") return widget.screenRect.y;
        }
        // No visible chest gives -1, so the comparison after the drag also holds when the chest
        // has left the screen.
        return -1.0f;
    };
    LaunchAsRegular();
    Play("tap Shop\nwait 0.5");
    const float atTop = chestY();
    Play("drag shopScrollRect 0 400\nwait 1");
    ASSERT_NE(chestY(), atTop);
    Play("tap homeButton\ntap ChestsButton\nwait 0.5");
    // The button must bring back the very position the shop first opened with, undoing the drag.
    EXPECT_EQ(chestY(), atTop);
}

TEST_F(BuyingTest, TheChestTutorialGivesOneChestHoweverOftenTheShopOpens) {
    LaunchAsRegular();
    // The shop is left without opening the gift, so the tutorial is still unfinished when the shop
    // opens again. The count must stay at 1.
    Play("give CompletedChestTutorial 0\ntap coinsButton\nassert ChestAdNumber = 1\ntap homeButton");
    EXPECT_FALSE(IsVisible("Shop"));
    Play("expect Tap your coins\ntap coinsButton\nassert ChestAdNumber = 1\ntap adChest");
    EXPECT_TRUE(Menus().chestOpeningPopup->IsPanelShowing());
}

TEST_F(BuyingTest, CharactersCostCoinsOrGemsAndAreEquippedAtOnce) {
    LaunchAsRegular();
    CharacterData& forCoins = *CharacterData::GetDataForID(1);
    CharacterData& forGems = *CharacterData::GetDataForID(7);
    Play("tap Characters\ntap ScrollRight");
    ExpectSale("EquipButton", PlayerData::Coins, forCoins.Price[0], forCoins.Price[0], Owns(forCoins));
    // The purchase alone equips the character; no second tap is made.
    EXPECT_EQ(PlayerData::CharacterSelected, 1);

    Menus().m_MenuCharacterSelect->BrowseTo(7);
    ExpectSale("EquipButton", PlayerData::Gems, forGems.Price[0], forGems.Price[0], Owns(forGems));
    EXPECT_EQ(LabelOf("EquipButton"), "Equipped");

    Menus().m_MenuCharacterSelect->BrowseTo(1);
    // On a character already owned the same button only equips, so the coins stay as they are.
    Play("give Coins 9000\ntap Equip\nassert Coins = 9000");
    EXPECT_EQ(PlayerData::CharacterSelected, 1);
}

TEST_F(BuyingTest, ABoardIsBoughtByItsButtonAndNeverByBrowsing) {
    LaunchAsRegular();
    HoverboardData& board = *HoverboardData::GetDataForID(1);
    // Taps a board, leaves for the characters and comes back, all with coins in hand, since only
    // the buy button may spend them.
    Play(
        "give Coins 90000\ntap Characters\ntap hoverboardButton\ntap Board1\nwait 0.2\ntap Characters\ntap "
        "hoverboardButton");
    Play("assert Coins = 90000");
    ExpectSale("EquipButtonHoverboard", PlayerData::Coins, board.Price, board.Price,
               [&] { return board.IsUnlocked() ? 1 : 0; });
    EXPECT_EQ(PlayerData::BikeSelected, 1);

    Play("drag BikeScroll -280 0\nwait 0.5");
    // One drag of 280 to the left moves two boards on, from 1 to 3.
    EXPECT_EQ(LabelOf("HoverboardName"), HoverboardData::GetDataForID(3)->Name);
}

TEST_F(BuyingTest, CharactersOwnedAtLaunchHaveTheirTickAndTheStripEndsBeforeThePrize) {
    CharacterData& owned = *CharacterData::GetDataForID(1);
    // Unlocking has to come before the launch, as the test is about what the screen reads from the
    // store when it starts.
    owned.Unlock(0);
    owned.isUnlocked = false;  // As after a restart: only the store knows.
    LaunchAsRegular();
    MenuCharacterSelect& select = *Menus().m_MenuCharacterSelect;
    Play("tap Characters");
    EXPECT_TRUE(select.Object().Require("Character1/Tick").IsActiveSelf());
    EXPECT_FALSE(select.Object().Require("Character2/Tick").IsActiveSelf());
    EXPECT_TRUE(WasLogged("CHARACTERS: ROREZ SKIPPED"));
    // The ids 0 to 9 are on the strip. The prize has id 10 and is counted only once he is won.
    EXPECT_EQ(select.CharacterArrayLength(), 10);
    EXPECT_TRUE(WasLogged("Rorez Not Unlocked"));

    // Won or not, the prize has no button and no arrow leads to him.
    for (const bool won : {false, true}) {
        if (won) CharacterData::GetDataForID(10)->Unlock(0);
        select.BrowseTo(9);
        EXPECT_FALSE(IsVisible("ScrollRight"));
        EXPECT_TRUE(IsVisible("ScrollLeft"));
        EXPECT_FALSE(select.Object().Find("Character10"));
    }
    EXPECT_EQ(select.CharacterArrayLength(), 11);
    // Earlier browsing may have logged the same line, so only the increase is checked.
    const int atTheStart = CountLogged("LEFT CHECK BAD");
    select.BrowseTo(0);
    EXPECT_FALSE(IsVisible("ScrollLeft"));
    EXPECT_EQ(CountLogged("LEFT CHECK BAD"), atTheStart + 1);

    // Shown as the one equipped, he leaves the strip where it is, and the left arrow leads back to it.
    select.BrowseTo(10);
    Play("expect Rorez\ntap Equip\ntap ScrollLeft\nexpect Bruno");
    EXPECT_EQ(PlayerData::CharacterSelected, 10);
    EXPECT_TRUE(WasLogged("LEFT CHECK GOOD") && WasLogged("LEFT CHECK FINISHED"));
}

TEST_F(BuyingTest, TheBoardsOpenWhereTheyWereLeft) {
    LaunchAsRegular();
    Play("tap Characters\ntap hoverboardButton\ntap ScrollRightHoverboard\ntap ScrollRightHoverboard\nwait 0.5");
    // Two steps from board 0 lead to board 2.
    EXPECT_EQ(LabelOf("HoverboardName"), HoverboardData::GetDataForID(2)->Name);
    Play("tap BackButton\nuntil menu = MenuMain2\ntap Characters\ntap hoverboardButton\nwait 0.5");
    EXPECT_EQ(LabelOf("HoverboardName"), HoverboardData::GetDataForID(2)->Name);
    // The board last looked at is remembered apart from the one equipped, which is still 0.
    EXPECT_EQ(PlayerData::BikeSelected, 0);
}

TEST_F(BuyingTest, BoostsAtTheStartOfARunAreBoughtOrTakenFromStock) {
    LaunchAsRegular();
    // One score boost is in stock and none of the other kind. The coins are given so that taking
    // from stock can be told from buying.
    Play("give ScoreBoost 1\ngive SuperBoost 0\ntap PLAY\nwait 0.6\ngive Coins 600\ntap ScoreBoostButton");
    Play("assert ScoreBoost = 0\nassert Coins = 600");
    EXPECT_TRUE(GameData::IsScoreBoosting);
    // A boost bought here is used at once, so the count of used boosts rises and not the stock.
    ExpectSale("SuperBoostButton", PlayerData::Coins, 501, 500, Count(PlayerData::PortalBoostsUsed));
}

}  // namespace
