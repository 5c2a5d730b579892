/*
 * Tests the online leaderboard client and its screen against prepared server answers: the requests
 * sent, the sorting and filtering of entries, the weekly reset and the rows drawn. Replies arrive
 * while the game runs, so the tests poll the Got flags or the request count before they look at
 * results. The reset is worked out from the time given in an answer, not from the moment of the
 * request.
 */
#include "platform/core/Clock.h"
#include "services/OnlineTest.h"
#include "services/leaderboards/Leaderboards.h"
#include "services/leaderboards/MenuLeaderboard.h"

namespace {

// The space, ampersand and commas are there to show the form encoding: "f t&" is sent as f+t%26
// and "1,2" as 1%2C2.
const Leaderboards::Identity Everyone{"f", "f t&", "1,2", "g", "gt", "3", "c", "cd", "4", "1.0"};

/// The server's clock stands at noon on Saturday, 2026-01-10.
constexpr const char* Weekly = R"({"t": 1768046400, "scores": {
    "5": [{"name": "Dia", "score": 500, "platform": 1}],
    "3": [{"name": "Gil", "score": 100, "platform": 1}, {"score": 900, "platform": 3, "who": 1},
          {"name": "Stranger", "score": 999, "platform": 2}],
    "2": [{"name": "Last", "score": 50, "platform": 1}],
    "0": [{"name": "Una", "score": 300.5, "platform": 1}, {"name": "Last", "score": 1, "platform": 1}]}})";

Texts Names(const std::vector<Leaderboards::Score>& scores) {
    Texts names;
    for (const auto& score : scores) names.push_back(score.name);
    return names;
}

class OnlineBoardTest : public OnlineTest {
protected:
    // A test that needs another board answers the same path again, which replaces this one.
    OnlineBoardTest() { m_Server.Answer(WeeklyPath, {.body = Weekly}); }

    static Leaderboards& Client() { return Leaderboards::Instance(); }
};

}  // namespace

TEST_F(OnlineBoardTest, EachRequestHasItsPathAndItsFieldsInOrder) {
    const std::string identity =
        "fb_id=f&fb_token=f+t%26&fb_friends=1%2C2&gp_id=g&gp_token=gt&gp_friends=3&gc_id=c&gc_data=cd&gc_friends=4&"
        "version=1.0";
    // Unlike the three board requests, adding a score sends no lists of friends.
    const std::string scoreAdded =
        "POST /api/scores/add "
        "name=Zoe&fb_id=f&fb_token=f+t%26&gp_id=g&gp_token=gt&gc_id=c&gc_data=cd&version=1.0&"
        "score=1234";
    Client().LoadPlayerData();
    Client().GetWeeklyScores(Everyone);
    Client().GetFriendsScores(Everyone);
    Client().GetAllTimeScores(Everyone);
    Client().AddScore("Zoe", Everyone, 1234);
    ASSERT_TRUE(WaitUntil([&] { return m_Server.Requests().size() == 5; }));
    Texts sent;
    for (const auto& request : m_Server.Requests())
        sent.push_back(fmt::format("{} {} {}", request.method, request.target, request.body));
    // The five requests do not wait for one another and may arrive in a different order from run
    // to run, so they are sorted before the comparison.
    std::ranges::sort(sent);
    EXPECT_EQ(sent, (Texts{
                        "GET /api/me ",
                        scoreAdded,
                        "POST /api/scores/all_time " + identity,
                        "POST /api/scores/friends " + identity,
                        "POST /api/scores/weekly " + identity,
                    }));
}

TEST_F(OnlineBoardTest, TheWeeklyBoardKeepsThePlayerAndFacebookEntriesAndDropsTheLowTiersLast) {
    // Asked for twice, and still no entry may appear double.
    Client().GetWeeklyScores({});
    Client().GetWeeklyScores({});
    ASSERT_TRUE(WaitUntil([] { return Client().GotWeeklyScores; }));
    RunSeconds(1);
    // The scores run 900, 500, 300.5, 100. The entry marked with who has no name and becomes Me.
    // Stranger, on platform 2, is left out despite having the highest score. Tiers 2 and 0 lose
    // their last entry, which removes both entries called Last, while tiers 5 and 3 keep theirs.
    EXPECT_EQ(Names(Client().OverallWeeklyScore), (Texts{"Me", "Dia", "Una", "Gil"}));
    EXPECT_EQ(Names(Client().GoldWeeklyScores), (Texts{"Me", "Gil"}));
    EXPECT_TRUE(Client().SilverWeeklyScores.empty());
    // From noon on Saturday the 10th, the next reset is Monday the 12th at 07:00.
    EXPECT_EQ(Client().ResetTime, DateTime(2026, 1, 12, 7));
}

TEST_F(OnlineBoardTest, FriendsAreSortedAndNamedTheAllTimeListStaysEmptyAndKnownCodesAreLogged) {
    const char* scores =
        R"({"scores": [{"score": 1, "platform": 1}, {"name": "Ann", "score": 2, "platform": 1}, {"platform": 2}]})";
    m_Server.Answer("/api/scores/friends", {.body = scores});
    m_Server.Answer("/api/scores/all_time", {.body = scores});
    m_Server.Answer("/api/me", {.body = R"({"gcode": 20002, "player_id": "p7", "rank": 3, "date": 9})"});
    Client().GetFriendsScores({});
    Client().GetAllTimeScores({});
    Client().LoadPlayerData();
    ASSERT_TRUE(
        WaitUntil([] { return Client().GotFriendsScores && Client().GotAllTimeScores && Client().userId == "p7"; }));
    ASSERT_EQ(Client().FriendsScores.size(), 2u);
    // Ann's 2 goes before the 1 of the nameless entry, which is given some name so that its row is
    // not blank.
    EXPECT_EQ(Client().FriendsScores[0].name, "Ann");
    EXPECT_NE(Client().FriendsScores[1].name, "");
    EXPECT_TRUE(Client().OverallScores.empty());
    // Neither board answer holds a time, so it counts as 0. 1 January 1970 was a Thursday, and the
    // first Monday after it is the 5th.
    EXPECT_EQ(Client().ResetTime, DateTime(1970, 1, 5, 7));
    // An unknown code leaves no line, so the count stays at the one line for 20002.
    Leaderboards::HandleSilentError(12345);
    EXPECT_TRUE(WasLogged("Silent Error: 20002"));
    EXPECT_EQ(CountLogged("Silent Error"), 1);
}

TEST(WeeklyReset, IsTheFirstMondayMorningThatHasNotPassed) {
    // On the Monday itself, 06:59 still leads to that day's reset at 07:00, while 09:00 leads to
    // the one a week later.
    const std::pair<DateTime, int> daysOfReset[] = {
        {{2026, 1, 11, 23}, 12}, {{2026, 1, 12, 6, 59}, 12}, {{2026, 1, 12, 9}, 19}, {{2026, 1, 13}, 19}};
    for (const auto& [now, day] : daysOfReset)
        EXPECT_EQ(Leaderboards::GetNextWeekday(now, 1), DateTime(2026, 1, day, 7)) << now.ToString();
}

TEST_F(OnlineBoardTest, TheScreenGroupsRowsByTierAndCountsDownInUtc) {
    LaunchAsRegular();
    // The zone is moved nine hours ahead, which must not shorten the countdown. From Saturday noon
    // to Monday 07:00 UTC is 43 hours, or 1 day and 19 hours, which reads as 18 hours and some
    // minutes once a moment has passed.
    Clock::ReplaceZone(TimeSpan::FromHours(9));
    Menus().PushMenu(MenuLeaderboard::Assemble());
    ASSERT_TRUE(WaitUntil([] { return Client().GotWeeklyScores; }));
    Play("wait 1\nabsent Connecting\nexpect 1 days | 18 hours | \ncheck\nabsent COLLECT");
    // Gil follows Una, who is unranked, and still the best of Gold is the player's 900.
    EXPECT_EQ(Labels("GoldBest"), Texts{"BEST: 900"});
    Play("absent BEST: 500");
    const Texts rows = Labels("PlayerName");
    ASSERT_GE(rows.size(), 3u);
    // Me has 900 against Dia's 500, but Dia is in tier 5 and the rows go by tier before score.
    EXPECT_EQ(Texts(rows.begin(), rows.begin() + 3), (Texts{"Dia", "Me", "Gil"}));

    // With no time in this answer the reset falls in 1970 and is long past, so the countdown gives
    // way to a text. The rows go, but the player's best stays.
    m_Server.Answer(WeeklyPath, {.body = "{}"});
    Play("tap Highscores\nexpect CONNECT\ntap TopRun");
    ASSERT_TRUE(WaitUntil([] { return Client().GotWeeklyScores; }));
    Play("expect Next starts soon!\nabsent Gil");
    EXPECT_EQ(Labels("GoldBest"), Texts{"BEST: 900"});
    Play("key Escape\nuntil menu = MenuMain2");
}

TEST_F(OnlineBoardTest, ANameWithALineBreakOrControlsShowsOnItsOneRow) {
    // In this raw string the escapes are left for the JSON parser, so the name really holds a line
    // feed, a carriage return, an escape and U+0085. Those four are removed, while the printable
    // [2J stays.
    m_Server.Answer(WeeklyPath, {.body = R"({"t": 1768046400, "scores": {"5": [
        {"name": "Dia\nmond\r\u001b[2J\u0085", "score": 500, "platform": 1},
        {"name": "Gil", "score": 100, "platform": 1}]}})"});
    LaunchAsRegular();
    Menus().PushMenu(MenuLeaderboard::Assemble());
    ASSERT_TRUE(WaitUntil([] { return Client().GotWeeklyScores; }));
    Play("wait 1\nexpect Diamond\ncheck");
    const Texts rows = Labels("PlayerName");
    ASSERT_GE(rows.size(), 2u);
    EXPECT_EQ(Texts(rows.begin(), rows.begin() + 2), (Texts{"Diamond[2J", "Gil"}));
}
