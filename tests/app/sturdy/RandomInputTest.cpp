/*
 * Plays the game with a Monkey and checks after every input that no balance is negative, that the
 * main scene still has a menu and that the player is not stuck. The test parameter picks the
 * starting player and seeds the Monkey, so a failure can be run again by its number. Each of the
 * four players is set up before the launch, which then starts with those settings and gifts.
 */
#include "app/sturdy/Monkey.h"
#include "driver/GameTest.h"
#include "platform/storage/Settings.h"

namespace {

/// A screen that is the same after this many inputs has no way on.
constexpr int Patience = 400;

/// The seed also chooses the player.
class RandomInputTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    void LaunchSomePlayer() {
        // Of the seeds 0 to 9, this gives 0, 4 and 8 a new player, 1, 5 and 9 a regular one, 2 and
        // 6 a rich one with placeholder adverts, and 3 and 7 a poor one offline.
        switch (GetParam() % 4) {
            case 0: return Launch();
            case 1: return LaunchAsRegular();
            case 2:
                Settings::Set("showPlaceholderAdverts", true);
                Play(
                    "give Coins 90000\ngive Gems 300\ngive ScratchCards 2\ngive ChestGemNumber 2\ngive "
                    "WatchedCharVideos 18");
                return LaunchAsRegular();
            default:
                Settings::Set("offline", true);
                Play("give regular\ngive Coins 0\ngive Hoverboard 0\ngive CompletedChestTutorial 0");
                return Launch();
        }
    }

    /// Changes whenever the player gets anywhere.
    static std::string Whereabouts() {
        const Json state = Driver::State();
        std::string place =
            fmt::format("{} {} {}", state["menu"].AsText(), state["gameState"].AsText(), state["distance"].AsInt());
        // The names of the buttons tell apart screens that share a menu, a state and a distance.
        for (const WidgetInfo& button : Monkey::Buttons()) place += fmt::format(" {}", button.name);
        return place;
    }
};

}  // namespace

TEST_P(RandomInputTest, NeverThrowsOverdrawsOrTrapsThePlayer) {
    LaunchSomePlayer();
    Monkey monkey(GetParam());
    std::string place;
    // HasFailure ends the run at the first failed check, including those that do not return by
    // themselves.
    for (int input = 0, unchanged = 0; input < Length(1000, 10000) && !HasFailure(); ++input) {
        monkey.Act();
        for (const char* balance : {"Coins", "Gems", "Hoverboard", "SuperBoost", "ScoreBoost", "ScratchCards",
                                    "ChestCoinNumber", "ChestAdNumber", "ChestGemNumber", "currentXP"}) {
            ASSERT_GE(Driver::Field(balance).AsInt(), 0) << balance;
        }
        // Popping the last screen would quit the game without asking.
        ASSERT_TRUE(Driver::Field("scene").AsText() != "main" || !Driver::Field("menu").AsText().empty());
        const std::string now = Whereabouts();
        // Stores the new place and compares it with the old one. Any change sets the count back to
        // 0, so 400 inputs in a row must leave the place the same before the test fails.
        unchanged = std::exchange(place, now) == now ? unchanged + 1 : 0;
        ASSERT_LT(unchanged, Patience) << place << "\n" << Driver::DescribeScreen();
    }
}

INSTANTIATE_TEST_SUITE_P(Sturdy, RandomInputTest, testing::Range(0, 10));
