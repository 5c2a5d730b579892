/*
 * Opens chests in the running game's shop and checks that the cards on show are paid exactly once,
 * whether the player waits, taps early, doubles them or quits. Present puts a chest on the popup
 * and Open taps it until its cards are shown; balances are then compared with the numbers printed
 * on the cards. A last test needs no running game and rolls chest contents many times to check
 * their odds.
 */
#include <map>

#include "driver/GameTest.h"
#include "menus/shop/NewShopMenu.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "rewards/chests/ChestContents.h"
#include "rewards/flight/RewardCard.h"

namespace {

using enum ChestOpening::CHESTTYPE;

class ChestOpeningTest : public GameTest {
protected:
    /// By reward type.
    using Amounts = std::array<int, 4>;

    static ChestOpening& Popup() { return *NMenuManager::Manager->chestOpeningPopup; }
    static Amounts Balances() {
        return {PlayerData::Coins, PlayerData::Gems, PlayerData::currentXP, PlayerData::ScratchCards};
    }
    // Adds the popup's cards to the given amounts. A card's type serves as the index, so Balances
    // must list its values in the order of the reward types. The number comes from the card's
    // text, which ties the payment to what the player sees.
    static Amounts PlusShown(Amounts amounts) {
        for (const RewardCard* card : Popup().rewardCardArray) {
            amounts.at(static_cast<size_t>(card->type)) += std::stoi(card->rewardValueText->text);
        }
        return amounts;
    }

    void SetUp() override {
        GameTest::SetUp();
        Play("give regular\ngive Coins 0\ngive Gems 0");
        Launch();
        PlayerData::TargetXP = 1000;                         // No level-up takes from the XP that is counted.
        Play("wait 5\ntap Shop\nuntil menu = NewShopMenu");  // The wait lets a video load.
    }
    static void Present(ChestOpening::CHESTTYPE type) {
        NMenuManager::Manager->m_MenuShop->OpenChest(static_cast<int>(type));
    }
    void Open() { Play("expect TAP ANYWHERE TO OPEN\ntap screenTap\nexpect TAP ANYWHERE TO CONTINUE"); }
};

}  // namespace

TEST_F(ChestOpeningTest, AnEarlyTapPaysTheCardsOnShowAndTheNextChestPaysItsOwn) {
    PlayerData::ChestCoinNumber = 2;
    Present(COIN);
    Open();
    // Nothing is paid while the cards are merely on show.
    ASSERT_EQ(Balances(), Amounts{});
    const Amounts first = PlusShown({});
    Play("tap screenTap");
    EXPECT_EQ(Balances(), first);
    // The tap has already paid, so the time in which the cards would pay by themselves must add
    // nothing.
    Play("wait 3");
    EXPECT_EQ(Balances(), first);

    Open();
    Play("wait 3");
    Scenes::TellQuit();
    // The sum starts from the first chest's cards because both chests are in the balance by now.
    // Quitting after the payment must not pay again.
    EXPECT_EQ(Balances(), PlusShown(first));
    EXPECT_EQ(PlayerData::ChestCoinNumber, 0);
}

TEST_F(ChestOpeningTest, AVideoDoublesTheCardsOnce) {
    PlayerData::ChestAdNumber = 1;
    Present(AD);
    Open();
    const Amounts plain = PlusShown({});
    Play("tap doubleButton\nwait 40");
    // The cards are doubled already, so this second call must have no effect.
    Popup().DoubleReward();
    Play("wait 3");
    // Coins are random here, 750 or 1000, so they are compared with the amount before doubling.
    // Gems and XP are fixed at 1 and 3 and become 2 and 6.
    EXPECT_EQ(Balances(), (Amounts{plain[0] * 2, 2, 6, 0}));
    EXPECT_EQ(Balances(), PlusShown({}));
}

TEST_F(ChestOpeningTest, QuittingWhileDoubledCardsFlyPaysThem) {
    PlayerData::ChestCoinNumber = 1;
    Present(COIN);
    Open();
    Popup().DoubleReward();
    Scenes::TellQuit();
    // The smallest coin card in this chest is 1500, which doubles to 3000.
    EXPECT_GE(PlayerData::Coins, 3000);
    EXPECT_EQ(Balances(), PlusShown({}));
}

TEST_F(ChestOpeningTest, AGemChestIsNotDoubledAndIsPaidAtQuit) {
    PlayerData::ChestGemNumber = 1;
    Present(GEM);
    Open();
    Play("absent DOUBLE");
    ASSERT_EQ(Balances(), Amounts{});
    Scenes::TellQuit();
    EXPECT_EQ(Balances(), PlusShown({}));
    EXPECT_EQ(PlayerData::ChestGemNumber, 0);
}

TEST_F(ChestOpeningTest, AChestEarnedByAVideoButNotOpenedIsKeptAtQuit) {
    Present(AD);
    // The wait covers the video that earns the chest. Quitting before it is opened keeps the chest
    // and pays nothing.
    Play("wait 40\nexpect TAP ANYWHERE TO OPEN");
    Scenes::TellQuit();
    EXPECT_EQ(PlayerData::ChestAdNumber, 1);
    EXPECT_EQ(Balances(), Amounts{});
}

TEST(ChestContentsTest, EachChestHoldsItsAmountsAtTheirOdds) {
    using Type = ChestOpening::REWARDTYPE;
    using Odds = std::map<std::pair<Type, int>, float>;
    const std::map<ChestOpening::CHESTTYPE, Odds> chests{
        {COIN,
         {{{Type::COINS, 1500}, 0.8f},
          {{Type::COINS, 2000}, 0.2f},
          {{Type::GEM, 2}, 0.8f},
          {{Type::GEM, 3}, 0.2f},
          {{Type::XP, 10}, 0.5f},
          {{Type::SCRATCHCARD, 1}, 0.5f}}},
        {AD, {{{Type::COINS, 750}, 0.8f}, {{Type::COINS, 1000}, 0.2f}, {{Type::GEM, 1}, 1}, {{Type::XP, 3}, 1}}},
        {GEM,
         {{{Type::COINS, 25000}, 0.8f},
          {{Type::COINS, 30000}, 0.2f},
          {{Type::GEM, 20}, 0.8f},
          {{Type::GEM, 25}, 0.2f},
          {{Type::XP, 60}, 0.25f},
          {{Type::XP, 75}, 0.25f},
          {{Type::SCRATCHCARD, 3}, 0.5f}}},
    };
    constexpr int Rolls = 5000;
    // A fixed seed makes the rolls repeatable, so the tolerance cannot fail by chance from one run
    // to the next.
    Random::Seed(1);
    for (const auto& [chest, odds] : chests) {
        Odds seen;
        for (int i = 0; i < Rolls; ++i) {
            // Each card adds 1/5000, so the sums become the average number of such cards in a
            // chest.
            for (const ChestCardContent& card : RollChestContents(chest)) seen[{card.type, card.value}] += 1.0f / Rolls;
        }
        // The size is compared first, because looking up a missing card in the loop below would
        // insert it.
        EXPECT_EQ(seen.size(), odds.size());
        for (const auto& [card, share] : odds) EXPECT_NEAR(seen[card], share, 0.03f) << card.second;
    }
}
