/*
 * Spins the prize wheel with chosen results and checks that the sector under the pointer, the card
 * and the payment name the same prize. SetUp opens the wheel and clears the counters; SpinWithRoll
 * then fixes the outcome, and TakeWinnings reads what was paid and sets it back to zero, so each
 * reading covers the time since the last one. Payment follows the card after a short flight, hence
 * the waits.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Random.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"
#include "rewards/wheel/WheelPrize.h"

namespace {

// A prize as the test expects it, with the range of rolls that leads to it, both ends included.
struct Sector {
    int firstRoll, lastRoll;
    // The label is painted on the wheel; the card's text is shown after the spin.
    const char *label, *card;
    /// Coins, gems and video chests.
    std::array<int, 3> paid;
};

// The ranges cover 0 to 99 without a gap or overlap, so a roll has exactly one sector.
constexpr Sector Sectors[] = {
    {0, 29, "750", "750 Coins", {750, 0, 0}},     {30, 49, "1000", "1000 Coins", {1000, 0, 0}},
    {50, 59, "2500", "2500 Coins", {2500, 0, 0}}, {60, 79, "1", "1 Gem", {0, 1, 0}},
    {80, 84, "2", "2 Gems", {0, 2, 0}},           {85, 94, "CHEST", "A Free Chest", {0, 0, 1}},
    {95, 98, "5000", "5000 Coins", {5000, 0, 0}}, {99, 99, "JACKPOT", "JACKPOT!!! 10000 Coins", {10000, 0, 0}},
};

class WheelTest : public GameTest {
protected:
    static MenuWheelSpin& Wheel() { return *NMenuManager::Manager->m_MenuWheelSpin; }

    void SetUp() override {
        GameTest::SetUp();
        LaunchAsRegular();
        Play("wait 5\ntap SpinWheelButton");  // The wait lets a video load.
        // Clears what the player was launched with, or it would count as the first prize.
        TakeWinnings();
    }
    static std::array<int, 3> TakeWinnings() {
        const std::array<int, 3> winnings{PlayerData::Coins, PlayerData::Gems, PlayerData::ChestAdNumber};
        PlayerData::Coins = 0;
        PlayerData::Gems = 0;
        PlayerData::ChestAdNumber = 0;
        return winnings;
    }
    // Tries seeds from 1 upwards until the first draw gives the roll, then seeds again so that the
    // spin makes that same draw. This relies on Spin drawing from 0 to 100 before anything else,
    // and the search ends only for a roll from 0 to 99.
    static void SpinWithRoll(int roll) {
        std::uint64_t seed = 0;
        do Random::Seed(++seed);
        while (Random::Range(0, 100) != roll);
        Random::Seed(seed);
        Wheel().Spin();
    }
    /// The pointer hangs over the top of the wheel.
    static std::string LabelUnderPointer() {
        const Layout layout(Wheel().Object());
        std::vector<const Text*> labels;
        labels.reserve(std::size(Sectors));
        for (size_t i = 0; i < std::size(Sectors); ++i)
            labels.push_back(&layout.Get<Text>(fmt::format("Sector{}/Label", i)));
        // The label with the greatest height is the one at the top of the turned wheel.
        const Text* top = std::ranges::max(labels, {}, [](const Text* label) { return label->Object().Position().y; });
        // A sector reaches 71 units to either side of its label.
        EXPECT_NEAR(top->Object().Position().x, layout.Object("Pointer").Position().x, 45) << top->text;
        return top->text;
    }
};

}  // namespace

TEST_F(WheelTest, ThePointerTheCardAndThePaymentAgreeForEveryPrize) {
    for (const Sector& sector : Sectors) {
        // The first roll of a range is checked by lookup and the last by a real spin, so both
        // limits are covered with one spin per sector.
        EXPECT_STREQ(WheelPrize::ForRoll(sector.firstRoll).text, sector.card);
        SpinWithRoll(sector.lastRoll);
        Play(fmt::format("expect YOU WON\nexpect {}", sector.card));
        EXPECT_EQ(LabelUnderPointer(), sector.label);
        Play("absent YOU WON\nwait 1");
        EXPECT_EQ(TakeWinnings(), sector.paid) << sector.card;
    }
}

TEST_F(WheelTest, EachSpinPaysItsOwnPrizeOnceThoughAnotherStartsOrTheGameQuits) {
    SpinWithRoll(0);
    Play("expect YOU WON\nwait 1");
    // The second spin starts while the first prize is still unpaid. After 3.5 seconds the 750
    // coins must be there and the 2 gems not yet; the quit pays those, and six more seconds show
    // that nothing comes twice.
    SpinWithRoll(80);
    Play("wait 3.5\nassert Coins = 750\nassert Gems = 0");
    Scenes::TellQuit();
    Play("wait 6");
    EXPECT_EQ(TakeWinnings(), (std::array{750, 2, 0}));
}

TEST_F(WheelTest, TheBackKeyWaitsForThePrizeAndAVideoSpinKeepsTheFreeSpinsTime) {
    // The first Escape falls in the spin and is ignored, so the card still appears. The second
    // closes the card, not the wheel.
    Play(
        "tap freeSpin\nwait 1\nkey Escape\nexpect YOU WON\nkey Escape\nabsent YOU WON\nwait 1\nassert menu = "
        "MenuWheelSpin");
    const DateTime due = Wheel().plusFourHours;
    TakeWinnings();
    Play("tap adSpin\nwait 40");
    // This spin's prize is random, so it is enough that something was paid.
    EXPECT_NE(TakeWinnings(), (std::array{0, 0, 0}));
    EXPECT_EQ(Wheel().plusFourHours, due);
    // 14400 seconds are the four hours after which the free spin is available again. With the
    // prize paid, Escape now leaves the wheel.
    Play("clock 14400\ntap freeSpin\nexpect YOU WON\nabsent YOU WON\nwait 1\nkey Escape\nuntil menu = MenuMain2");
}
