/*
 * Tests the page of other games, from its JSON feed to the tiles and their links, and the free
 * coins offered on it. At launch the page reads the cached feed or, if that is missing or
 * unreadable, downloads one; images are then loaded or fetched and cached beside it. Tests
 * therefore set up the server's answer or the cache files before LaunchAsRegular and wait for
 * HasItsImages. The helpers read the page through Menus(), so they need a launched game.
 */
#include "platform/core/Clock.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/UiRect.h"
#include "profile/QLAppConstants.h"
#include "services/OnlineTest.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "services/moregames/KelpieMoreGamesRenderer.h"

namespace {

class MoreGamesTest : public OnlineTest {
protected:
    MoreGamesTest() { m_Server.Answer("/tile.png", {.body = Png(64, 48)}); }

    // The update time of 12 becomes part of the image's file name, so slot ab is cached as
    // ab12.png. All slots share one image, 64 wide, and that width tells a downloaded image from
    // one that a test put in the cache.
    Json Slot(const std::string& id, const std::string& package, bool active = true) const {
        return Json::Object({{"slotid", id},
                             {"adurl", package},
                             {"updatetime", 12},
                             {"active", active},
                             {"imgurl", m_Server.Url("/tile.png")}});
    }
    static std::string Feed(std::vector<Json> slots) {
        return Json::Object({{"slots", Json::Array(std::move(slots))}}).Dump();
    }

    static const std::vector<QLHouseAd::Shared>& Adverts() { return Menus().m_MoreGames->Adverts(); }
    // An empty list has to count as not ready: none_of is true for an empty range, and a wait
    // would end before the feed was read.
    static bool HasItsImages() { return !Adverts().empty() && std::ranges::none_of(Adverts(), &QLHouseAd::NeedsImage); }
    static Texts SlotIds() {
        Texts ids;
        for (const auto& advert : Adverts()) ids.push_back(advert->slotId);
        return ids;
    }
};

}  // namespace

TEST_F(MoreGamesTest, TheFeedGivesOneTileForEachOtherGameAndIsCachedWithItsImages) {
    // Package com.a appears four times and is kept once, in its first slot. The entry for this
    // game is left out, while the inactive one still gets its tile.
    const std::string feed =
        Feed({Slot("ab", "com.a"), Slot("self", QLAppConstants::AndroidPackageName), Slot("again", "com.a"),
              Slot("off", "com.b", false), Slot("third", "com.a"), Slot("last", "com.a")});
    m_Server.Answer(GamesPath, {.body = feed});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil(HasItsImages));
    EXPECT_EQ(SlotIds(), (Texts{"ab", "off"}));
    EXPECT_EQ(m_Server.Requests().front().method, "GET");
    EXPECT_EQ(CountRequests(GamesPath), 1);
    // The one request is for ab; an inactive advert does not need its image.
    EXPECT_EQ(CountRequests("/tile.png"), 1);
    Worker::Settle();
    // The cache is the feed exactly as received, with the entries that got no tile.
    EXPECT_EQ(Files::Read(Cached("moreGames.json")), feed);
    EXPECT_EQ(Bitmap::Decode(Files::Read(Cached("ab12.png")).value())->Width(), 64);
}

TEST_F(MoreGamesTest, TilesBeyondTheEighthLieOnItsPlace) {
    constexpr int Games = 10;
    std::vector<Json> slots;
    slots.reserve(Games);
    // Different packages keep the slots from being merged as one game, and being inactive spares
    // them any image request.
    for (int game = 0; game < Games; ++game) slots.push_back(Slot("s", std::to_string(game), false));
    Files::Write(Cached("moreGames.json"), Feed(slots));
    LaunchAsRegular();
    std::vector<Vec2> places;
    for (auto* tile : Scenes::FindAll<KelpieMoreGamesRenderer>())
        places.push_back(tile->Object().Get<UiRect>()->AnchoredPosition());
    ASSERT_EQ(places.size(), 10u);
    EXPECT_EQ(places[0], Vec2(0, 120));
    // The eighth tile and the two after it share this place, which makes three.
    EXPECT_EQ(std::ranges::count(places, Vec2(160, -160)), 3);
}

TEST_F(MoreGamesTest, APageBuiltAfterTheSceneLaysTheCachedTilesAtOnceAndFetchesTheirImages) {
    LaunchAsRegular();
    Menus().m_MoreGames->Object().Destroy();
    // A frame has to pass for the old page to be gone before a new one is assembled.
    RunFrames(1);
    Files::Write(Cached("moreGames.json"), Feed({Slot("a", "com.a"), Slot("b", "com.b")}));
    // Outside the scene's assembly, its creation step reads the cache at once.
    KelpieMoreGamesManager::Assemble();
    ASSERT_EQ(SlotIds(), (Texts{"a", "b"}));
    EXPECT_EQ(Scenes::FindAll<KelpieMoreGamesRenderer>().size(), 2u);
    EXPECT_TRUE(WaitUntil(HasItsImages));
}

TEST_F(MoreGamesTest, ASoundCacheIsNeverRefreshedButATinyImageIsFetchedAgain) {
    Files::Write(Cached("moreGames.json"), Feed({Slot("kept", "com.a"), Slot("tiny", "com.b")}));
    // 21 by 21 is large enough to be kept. 40 by 20 is not, so one side of 20 is enough to have an
    // image fetched again.
    Files::Write(Cached("kept12.png"), Png(21, 21));
    Files::Write(Cached("tiny12.png"), Png(40, 20));
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil(HasItsImages));
    // A refresh that should not happen gets five seconds to show itself before the requests are
    // counted.
    RunSeconds(5);
    EXPECT_EQ(Adverts()[0]->image->Width(), 21);
    EXPECT_EQ(Adverts()[1]->image->Width(), 64);
    EXPECT_EQ(CountRequests(GamesPath), 0);
}

TEST_F(MoreGamesTest, AnUnreadableCacheCountsAsMissingAndTheDownloadWaitsForTheNetwork) {
    Files::Write(Cached("moreGames.json"), "<html>Log in to use this network</html>");
    m_Server.Answer(GamesPath, {.body = Feed({Slot("a", "com.a")})});
    // Offline from before the launch, so the download cannot begin. Once the setting is cleared it
    // has to start by itself, without a new launch.
    Settings::Set("offline", true);
    LaunchAsRegular();
    RunSeconds(5);
    Settings::Set("offline", false);
    EXPECT_TRUE(WaitUntil(HasItsImages));
}

TEST_F(MoreGamesTest, FeedTextCannotLeaveTheCacheFolderReadFilesOrChangeTheLink) {
    // Slot "../secret" at version 12 would lead from a cache folder inside DataFolder to this very
    // file if the id were used as a path. Its width of 30 would show that it had been read, and
    // the comparison below that it had been overwritten.
    Files::Write(DataFolder() / "secret12.png", Png(30, 30));
    Json local = Slot("local", "com.b");
    // An image address on the local disk is not followed: it ends in the logged error, and the
    // advert stays without an image.
    local.Set("imgurl", "file://" + (DataFolder() / "secret12.png").string());
    m_Server.Answer(GamesPath, {.body = Feed({Slot("../secret", "com.a&x=$(y) z"), local})});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil([&] { return WasLogged("KTMGManager: Image Download Error: "); }));
    EXPECT_EQ(Adverts()[0]->image->Width(), 64);
    Worker::Settle();
    EXPECT_EQ(Files::Read(DataFolder() / "secret12.png"), Png(30, 30));
    EXPECT_FALSE(Adverts()[1]->image);

    Play("tap MoreGamesButton\nwait 1\ntap GameTileLarge");
    // The package is percent-encoded as a single value, so its & and = cannot begin another
    // parameter of the link.
    EXPECT_EQ(m_OpenedUrls, Texts{"market://details?id=com.a%26x%3D%24%28y%29%20z"});
    EXPECT_EQ(Events("More_Games").at(0)["Clicked"].AsText(), "../secret");
}

TEST_F(MoreGamesTest, ALinkThatBreaksTheLineOrSteersTheTerminalIsLoggedOnOneEscapedLine) {
    // After the line break comes the sequence by which a program sets a terminal's window title.
    m_Server.Answer(GamesPath, {.body = Feed({Slot("a", "com.a\nerror: forged\x1b]0;owned\x07")})});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil(HasItsImages));
    // Captured from just before the taps, so that the output of the launch is not examined.
    testing::internal::CaptureStderr();
    Play("tap MoreGamesButton\nwait 1\ntap GameTileLarge");
    const std::string terminal = testing::internal::GetCapturedStderr();
    // The doubled backslashes stand for a visible backslash in the log, followed by n or x1b, in
    // place of the characters themselves.
    EXPECT_EQ(CountLogged("Open advert: com.a\\nerror: forged\\x1b]0;owned\\x07 "), 1);
    EXPECT_TRUE(Strings::Contains(terminal, "Open advert: com.a\\nerror: forged\\x1b]0;owned\\x07 ")) << terminal;
    EXPECT_FALSE(Strings::Contains(terminal, "\nerror: forged")) << terminal;
    EXPECT_FALSE(Strings::Contains(terminal, "\x1b")) << terminal;
}

namespace {

constexpr std::string_view FeedToken = "Hb7qZk9xWv2mTr5nYp8sLd3f";

// One form of a feed that holds the token or a piece of it. The name becomes the end of the test's
// name, so it may hold letters, digits and underscores but no spaces.
struct TokenFeed {
    const char* name;
    std::string body;
    /// The line that the log holds of it.
    std::string logged;
};

// Ends inside an open string, so that each body decides how the string goes on and whether it is
// closed. It must stay above TokenFeeds, which is built from it when the program starts, in order
// of definition.
const std::string Note = R"({"slots": [], "note": ")";
// Hidden has characters of no width strewn through the token, which must still be found and masked
// as a whole. Cut and Control do not parse, and their log lines give the parser's reason without
// the text it had read. Note takes 23 columns and the piece of the token 12, so both errors stand
// at column 36.
const TokenFeed TokenFeeds[] = {
    {"Hidden", Note + "Hb7qZk\u200b9xWv\u00ad2mTr\u2060\ufeff5nYp8sLd3f\"}", R"(JSON = {"slots": [], "note": "***"})"},
    {"Cut", Note + "Hb7qZk9xWv2m",
     "KTMGManager: the feed cannot be read: parse error at line 1, column 36: syntax error while parsing value - "
     "invalid string: missing closing quote"},
    {"Control", Note + "Hb7qZk9xWv2m\x01Tr5nYp8sLd3f\"}",
     "KTMGManager: the feed cannot be read: parse error at line 1, column 36: syntax error while parsing value - "
     "invalid string: control character U+0001 (SOH) must be escaped to \\u0001"},
};

class FeedWithATokenTest : public MoreGamesTest, public testing::WithParamInterface<TokenFeed> {};

}  // namespace

TEST_P(FeedWithATokenTest, IsLoggedWithNoPieceOfIt) {
    // Set before the launch, so that the token is known by the time the feed is logged.
    Settings::Set("levelStoreToken", FeedToken);
    m_Server.Answer(GamesPath, {.body = GetParam().body});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil([this] { return WasLogged(GetParam().logged); }));
    // Tries each run of four characters, 21 of them in the 24 of the token, so that a leaked piece
    // fails as well as the whole.
    for (size_t at = 0; at + 4 <= FeedToken.size(); ++at) EXPECT_EQ(CountLogged(FeedToken.substr(at, 4)), 0) << at;
}

INSTANTIATE_TEST_SUITE_P(Forms, FeedWithATokenTest, testing::ValuesIn(TokenFeeds),
                         [](const auto& info) { return info.param.name; });

TEST_F(MoreGamesTest, TheFreeCoinsArePaidOnceAndReturnAfterEightHours) {
    LaunchAsRegular();
    Play("give Coins 0\ntap MoreGamesButton\nwait 1\ntap ClaimButton");
    // Calls the handler directly, straight after the tap and again once the page has been
    // reopened, so a disabled button cannot be what prevents a second payment. The coins arrive
    // with a delay, which is why the count is still 0 at first.
    Menus().m_MoreGames->FreeCoinsOnClick();
    Play("assert Coins = 0\ntap back\ntap MoreGamesButton");
    Menus().m_MoreGames->FreeCoinsOnClick();
    // The text 07:59:5 fits any of the ten seconds from 07:59:50, so the exact frame does not
    // matter.
    Play("expect 07:59:5\nwait 2\nassert Coins = 200");
    // Greyed under its timer, not taken away.
    const std::vector<WidgetInfo> widgets = Canvas::VisibleWidgets();
    const auto claim = std::ranges::find(widgets, "ClaimButton", &WidgetInfo::name);
    ASSERT_NE(claim, widgets.end());
    EXPECT_FALSE(claim->isInteractable);
    EXPECT_EQ(Preferences::GetInt("MGFCClaimed"), 1);
    // The clock started at noon, and eight hours later is 20:00.
    EXPECT_TRUE(Preferences::GetString("MGFCTimeRemaining").starts_with("2026-01-10T20:00"));
    // Eight hours are 28800 seconds. After 28700 of them, and the few already spent, a little over
    // a minute and a half is left; 100 more pass the end.
    Play("clock 28700\nexpect 00:01:\nclock 100\ntap ClaimButton\nwait 2\nassert Coins = 400");
}

TEST_F(MoreGamesTest, AStoredClaimHoldsUnlessItsTimeCannotBeRead) {
    LaunchAsRegular();
    Preferences::SetInt("MGFCClaimed", 1);
    // The stored time is the moment at which the wait ends, not a length of time: three hours from
    // now shows as 02:59 and some seconds.
    Preferences::SetString("MGFCTimeRemaining", Clock::Now().AddHours(3).ToString());
    Play("give Coins 0\ntap MoreGamesButton\nexpect 02:59:\nwait 1\ntap back");
    // A time that cannot be read does not hold the claim back, so the button pays again although
    // the claim was stored as made.
    Preferences::SetString("MGFCTimeRemaining", "soon");
    Play("tap MoreGamesButton\nwait 1\ntap ClaimButton\nwait 2\nassert Coins = 200");
}

TEST_F(MoreGamesTest, TheBackKeyAndTheWayToTheShopCloseThePage) {
    LaunchAsRegular();
    // Escape closes the page and goes no further: the main menu stays, and no question about
    // leaving appears.
    Play("tap MoreGamesButton\nwait 1\nkey Escape\nwait 0.5\nabsent Are You Sure?\nassert menu = MenuMain2");
    EXPECT_FALSE(Menus().m_MoreGames->IsPanelShowing());
    Play("tap MoreGamesButton\nwait 1\ntap coinsButton\nwait 0.1\nassert menu = NewShopMenu");
    EXPECT_FALSE(Menus().m_MoreGames->IsPanelShowing());
}
