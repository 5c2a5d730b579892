/*
 * Checks the local top ten: how stored rivals are read and repaired, where the player's row falls
 * among them, and the screens that ask for a name or show a new best. Rivals are kept in
 * PlayerData as name/score pairs joined by commas. A test that needs certain rivals stores them
 * before the launch, since that is when the list is completed.
 */
#include "platform/core/Strings.h"
#include "profile/PlayerData.h"
#include "services/OnlineTest.h"
#include "services/leaderboards/LeaderboardMenu.h"
#include "services/leaderboards/MenuHighScore.h"

namespace {

class TopTenTest : public OnlineTest {
protected:
    /// All are stronger than any newcomer can be.
    static constexpr const char* Champions =
        "A/990000,B/980000,C/970000,D/970000,E/950000,F/940000,G/930000,H/920000,I/910000,J/900000";

    static Texts Stored() { return Strings::Split(PlayerData::PlayerScores.Get(), ','); }

    void ShowWithBest(float score) {
        // The best score is set before the menu is shown, because the rows are built from it.
        PlayerData::BestScore = score;
        Menus().leaderboardMenu->Show();
        RunSeconds(0.6f);
    }
};

}  // namespace

TEST_F(TopTenTest, ThePlayerGoesAboveAnEqualRivalAndPushesTheTenthDown) {
    PlayerData::PlayerScores = Champions;
    PlayerData::PlayerName = "Zoe";
    LaunchAsRegular();
    ShowWithBest(950000.9f);
    // C and D tie at 970000 and come out in the reverse of their stored order. The player's row is
    // an eleventh on the screen, which gives J rank 11, while the store keeps its ten.
    EXPECT_EQ(Labels("playerName"), (Texts{"A", "B", "D", "C", "Zoe", "E", "F", "G", "H", "I", "J"}));
    EXPECT_EQ(Labels("Rank").back(), "11");
    EXPECT_EQ(Stored().size(), 10u);
    EXPECT_EQ(Stored().back(), "J/900000");
}

TEST_F(TopTenTest, BelowTheTenTheRankIsDrawnByTheGap) {
    PlayerData::PlayerScores = Champions;
    PlayerData::PlayerName = "Zoe";
    LaunchAsRegular();
    // Each row holds a gap below the tenth rival's 900000 and the lowest and highest rank it may
    // give. The gaps lie on both sides of the limits: 499 gives 11 to 15, and 500 gives 16 to 49.
    const std::array<int, 3> bands[] = {{499, 11, 15},   {500, 16, 49},    {4999, 16, 49},
                                        {5000, 50, 149}, {49999, 50, 149}, {50000, 150, 9998}};
    for (const auto& [gap, best, worst] : bands) {
        ShowWithBest(static_cast<float>(900000 - gap));
        const int rank = Strings::ParseInt(Labels("Rank").back()).value();
        EXPECT_TRUE(rank >= best && rank <= worst) << gap << " gave " << rank;
        EXPECT_EQ(Labels("playerName").back(), "Zoe");
    }
}

TEST_F(TopTenTest, BadPiecesAreSkippedAndTheRivalsToppedUp) {
    // The first and last pieces are sound. Between them are an empty piece, one without a score,
    // one whose score is no number, one with too many parts and one whose score does not fit an
    // int.
    PlayerData::PlayerScores = "Ann/700000,,Bob,Cy/lots,a/1/2,Di/99999999999,Ed/600000";
    LaunchAsRegular();
    const Texts rivals = Stored();
    ASSERT_EQ(rivals.size(), 10u);
    EXPECT_EQ(Texts(rivals.begin(), rivals.begin() + 2), (Texts{"Ann/700000", "Ed/600000"}));
    for (const auto& rival : std::span(rivals).subspan(2))
        EXPECT_LT(Strings::ParseInt(Strings::Split(rival, '/').at(1)).value(), 500000);
}

TEST_F(TopTenTest, ANewcomerTakesTheWeakestRivalsPlace) {
    PlayerData::PlayerScores = Strings::Replace(Champions, "E/950000", "E/-1");
    LaunchAsRegular();
    EXPECT_EQ(Stored()[4], "E/-1");
    // Showing the menu brings in a newcomer in place of the lowest score, here the -1, so the
    // number of rivals stays at ten.
    ShowWithBest(0);
    EXPECT_EQ(Stored().size(), 10u);
    EXPECT_EQ(std::ranges::count(Stored(), "E/-1"), 0);
}

TEST_F(TopTenTest, TheNameIsAskedForUntilOneIsGiven) {
    LaunchAsRegular();
    // The name typed is a single space, which does not count as one: "You" is stored, and the next
    // visit asks again.
    Play("tap LeaderboardButton\nwait 1\ntap nameField\ntype  \ntap confirmBtn\nabsent YOUR NAME");
    EXPECT_EQ(PlayerData::PlayerName.Get(), "You");
    Play(
        "tap homeBtn\nassert menu = MenuMain2\ntap LeaderboardButton\nwait 1\ntap nameField\ntype Zoë\nkey "
        "Return\nabsent YOUR NAME");
    EXPECT_EQ(PlayerData::PlayerName.Get(), "Zoë");
    Play("expect Zoë\ntap closeBtn\ntap LeaderboardButton\nwait 1\nabsent YOUR NAME");
}

TEST_F(TopTenTest, TheNewBestScreenLeadsOnToTheEndOfTheRun) {
    LaunchAsRegular();
    Play("tap PLAY\nuntil menu = MenuEndOfLevel");
    PlayerData::BestScore = 12345.f;
    for (const char* wayOn : {"tap TapToContinue", "key Escape"}) {
        Menus().PushMenu(Menus().m_MenuHighScore);
        Play(fmt::format("expect 12,345\nwait 3\n{}\nuntil menu = MenuEndOfLevel", wayOn));
    }
}
