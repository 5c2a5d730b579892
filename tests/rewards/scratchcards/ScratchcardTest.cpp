/*
 * Rubs scratchcards open and compares what they show with what the player receives. Scratch
 * returns the bare amount of a prize, whatever its kind, so Winnings adds up coins, gems, XP and
 * hoverboards and the two can be compared without knowing the random result. Cards open when the
 * main menu returns or after a chest, and a revealed prize is paid a little later, which gives a
 * quit the chance to come in between.
 */
#include "menus/stack/NMenuManager.h"
#include "profile/PlayerData.h"
#include "rewards/OpenRoadTest.h"
#include "rewards/scratchcards/ScratchPrize.h"

namespace {

class ScratchcardTest : public OpenRoadTest {
protected:
    static ScratchcardMenu& Popup() { return *NMenuManager::Manager->scratchcardPopup; }
    // The sum is meaningful as a difference: a test takes it before the cards and expects it to
    // grow by the amounts shown.
    static int Winnings() {
        return PlayerData::Coins + PlayerData::Gems + PlayerData::currentXP + PlayerData::Hoverboard;
    }

    void SetUp() override {
        OpenRoadTest::SetUp();
        Play("give regular");
        Launch();
        PlayerData::TargetXP = 1000;  // No level-up takes from the XP that is counted.
    }
    /// Rubs from the middle outwards until the card gives way, and returns the amount that it showed.
    int Scratch() {
        Play("expect Scratch to reveal your prize!");
        const int cards = PlayerData::ScratchCards;
        // The card counts as used once it gives way, so a drop in ScratchCards ends the strokes.
        // If 60 do not suffice, the expected prize text is missing and the test fails.
        for (int stroke = 0; stroke < 60 && PlayerData::ScratchCards == cards; ++stroke) {
            // 2.4 radians is about 137.5 degrees, so successive strokes fan out round the ellipse
            // instead of covering the same foil again.
            const auto angle = static_cast<float>(stroke) * 2.4f;
            Play(fmt::format("drag Foil {:.0f} {:.0f}", 220 * std::cos(angle), 160 * std::sin(angle)));
        }
        const ScratchPrize& prize = ScratchPrize::Of(Popup().reward);
        Play(fmt::format("expect {}", prize.text));
        return prize.payout.amount;
    }
};

}  // namespace

TEST_F(ScratchcardTest, EveryCardIsPlayedAndPaidOnceBeforeTheMainMenuReturns) {
    const int before = Winnings();
    PlayerData::ScratchCards = 2;
    NMenuManager::Manager->ClearToMainMenu();
    int shown = Scratch();
    shown += Scratch();
    // Reaching the shop shows that no card is left in the way; the quit after it must not pay the
    // two prizes again.
    Play("wait 4\ntap Shop\nuntil menu = NewShopMenu");
    Scenes::TellQuit();
    EXPECT_EQ(Winnings(), before + shown);
}

TEST_F(ScratchcardTest, QuittingPaysTheRevealedCardAndKeepsTheRest) {
    const int before = Winnings();
    PlayerData::ScratchCards = 2;
    NMenuManager::Manager->ClearToMainMenu();
    const int shown = Scratch();
    // The prize is shown but not yet paid. Without this check, the sum after the quit would not
    // prove that the quit paid it.
    ASSERT_EQ(Winnings(), before);
    Scenes::TellQuit();
    EXPECT_EQ(Winnings(), before + shown);
    EXPECT_EQ(PlayerData::ScratchCards, 1);
}

TEST_F(ScratchcardTest, ALevelUpFromAChestWaitsForTheCardsThatFollowIt) {
    Play("give ChestAdNumber 1\ntap Shop\ntap adChest\nexpect TAP ANYWHERE TO OPEN\ntap screenTap\nwait 4");
    // A target of 8 makes the 8 XP given next enough for a level-up.
    PlayerData::TargetXP = 8;
    Play("give ScratchCards 1\ngive currentXP 8\ntap screenTap\nwait 2\nabsent LEVEL UP");
    // The level-up is already due; the high target keeps an XP prize on the card from causing
    // another.
    PlayerData::TargetXP = 1000;
    Scratch();
    Play("wait 4\nassert ScratchCards = 0\nassert menu = NewShopMenu\nexpect LEVEL UP\nwait 6\ntap exitButton");
    // The tap works only if nothing is left lying over the shop.
    Play("tap adChest");
}

// Tests the first and last roll of each band, where a limit that is off by one would give the
// neighbour's prize. The bands cover 0 to 99 without a gap.
TEST(ScratchPrizeTest, EachBandOfTheRollPaysWhatItsTextSays) {
    using enum Prize::Kind;
    constexpr std::tuple<int, int, const char*, Prize::Kind, int> Bands[] = {
        {0, 19, "250 COINS", Coins, 250},  {20, 34, "500 COINS", Coins, 500},
        {35, 44, "750 COINS", Coins, 750}, {45, 49, "1000 COINS", Coins, 1000},
        {50, 64, "GEM", Gems, 1},          {65, 74, "5 XP", XP, 5},
        {75, 84, "10 XP", XP, 10},         {85, 89, "15 XP", XP, 15},
        {90, 94, "20 XP", XP, 20},         {95, 99, "HOVERBOARD", Hoverboards, 1},
    };
    for (const auto& [first, last, text, kind, amount] : Bands) {
        for (const int roll : {first, last}) {
            // Goes by way of the id, the same lookup that turns the popup's reward into its text
            // and amount.
            const ScratchPrize& prize = ScratchPrize::Of(ScratchPrize::ForRoll(roll).id);
            EXPECT_STREQ(prize.text, text);
            EXPECT_EQ(prize.payout.kind, kind) << text;
            EXPECT_EQ(prize.payout.amount, amount) << text;
        }
    }
}
