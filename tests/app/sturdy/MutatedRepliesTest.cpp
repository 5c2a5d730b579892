/*
 * Serves the game's online features replies that have been altered by chance and checks that each
 * feature copes. Every test works in rounds: it sets an altered answer on the test server,
 * triggers the fetch, waits for a sign that the reply was dealt with, and then checks the caches
 * or the state of the game. One Dice, seeded by the test parameter, runs through all rounds of a
 * test, so a round depends on the rolls of those before it.
 */
#include "app/sturdy/Mutation.h"
#include "platform/net/ConsentLookup.h"
#include "platform/net/RemoteConfig.h"
#include "platform/net/Xml.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Preferences.h"
#include "services/OnlineTest.h"
#include "services/adverts/PluginInterface.h"
#include "services/consent/QLConsentForm.h"
#include "services/houseads/QLHouseAdManager.h"
#include "services/leaderboards/Leaderboards.h"
#include "services/leaderboards/MenuLeaderboard.h"
#include "services/loader/LoadGame.h"
#include "services/moregames/KelpieMoreGamesManager.h"

namespace {

// Goes into the replies as an argument of fmt::format, so its braces are not doubled as those in
// the format strings are.
constexpr const char* Entry = R"({"id": "7", "name": "Ann", "score": 12.5, "platform": 1, "who": 2})";

class MutatedRepliesTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    void AnswerMutated(const std::string& path, const std::string& body) {
        m_Server.Answer(path, {.body = Mutated(body, m_Dice)});
    }

    void AnswerDamagedImage() {
        const Bitmap picture(40, 30, {9, 99, 199, 255});
        // The picture is a PNG or a JPEG by an even chance, whatever the path says, so both
        // decoders can meet damaged bytes.
        m_Server.Answer("/a.png",
                        {.body = Damaged(m_Dice.Below(2) == 0 ? picture.EncodePng() : picture.EncodeJpeg(), m_Dice)});
    }

    // Adds up the log lines for the ways a feed can end, so a wait on the sum finishes whether the
    // feed was read, refused or empty.
    int CountGamesFeedsHandled() const {
        return CountLogged("JSON = ") + CountLogged("KTMGManager: the feed cannot be read") +
               CountLogged("JSON Source was empty");
    }

    Dice m_Dice{GetParam()};
};

}  // namespace

TEST_P(MutatedRepliesTest, OnlyAGamesFeedThatCanBeReadIsCached) {
    const std::string feed = fmt::format(
        R"({{"slots": [{{"slotid": "a", "active": true, "updatetime": 3, "x": 1.5, "adurl": "com.a", "imgurl": "{0}"}},
        {{"slotid": "b", "hd": true, "defaultad": false, "active": true, "adurl": "com.b", "imgurl": "{0}"}}]}})",
        m_Server.Url("/a.png"));
    LaunchAsRegular();
    for (int round = 0; round < Length(4, 100); ++round) {
        SCOPED_TRACE(round);
        // The page asks once in its life, so each round has a new one.
        Menus().m_MoreGames->Object().Destroy();
        RunFrames(1);
        // Work left over from the old page has to finish before the cache is deleted, or it could
        // write a file that this round would then judge.
        Worker::Settle();
        std::filesystem::remove_all(Cached(""));
        AnswerMutated(GamesPath, feed);
        AnswerDamagedImage();
        // Counted before the new page exists, so that a reply handled early still raises the sum
        // above this number.
        const int handled = CountGamesFeedsHandled();
        KelpieMoreGamesManager::Assemble();
        RunSeconds(2);
        ASSERT_TRUE(WaitUntil([&] { return CountGamesFeedsHandled() > handled; }));
        Play("wait 3\ntap MoreGamesButton\nwait 1\ntap back");
        Worker::Settle();
        // A missing file passes, since a feed that cannot be read need not be cached. A file that
        // is there must parse and hold a list of slots.
        if (const auto cache = Files::Read(Cached("moreGames.json")))
            EXPECT_TRUE(Json::Parse(*cache)["slots"].IsArray());
    }
}

TEST_P(MutatedRepliesTest, TheAdvertCacheAlwaysHoldsAFeed) {
    QLHouseAdManager& adverts = *QLHouseAdManager::Instance();
    bool fetched = false;
    adverts.OnAdsFetched.Connect(this, [&] { fetched = true; });
    // Gives the cache a readable start, so that the file exists even when the first reply is
    // useless. The check at the end of a round calls value(), which throws if there is no file.
    Files::Write(Cached("advertCache.xml"), "<feed/>");
    for (int round = 0; round < Length(20, 400); ++round) {
        SCOPED_TRACE(round);
        // The round number serves as updatetime, so before mutation each feed carries a higher one
        // than the last.
        AnswerMutated(
            AdvertsPath,
            fmt::format(
                R"(<feed><ad slotid="menu" updatetime="{}" active="1" x="1" y="2" adurl="com.a" imgurl="{}"/></feed>)",
                round, m_Server.Url("/a.png")));
        AnswerDamagedImage();
        adverts.GetXMLFromServer(true);
        RunSeconds(2);
        // Reading the flag also clears it, so the next round waits for its own signal and not for
        // this one.
        ASSERT_TRUE(WaitUntil([&] { return std::exchange(fetched, false); }));
        RunSeconds(2);
        if (const auto advert = adverts.GetAdFromSlot("")) advert->AdvertPressed();
        Worker::Settle();
        EXPECT_NO_THROW(Xml::Parse(Files::Read(Cached("advertCache.xml")).value()));
    }
    EXPECT_TRUE(adverts.downloaded);
}

TEST_P(MutatedRepliesTest, TheOnlineBoardShowsWhateverItCanRead) {
    LaunchAsRegular();
    auto* screen = MenuLeaderboard::Assemble();
    Menus().PushMenu(screen);
    Leaderboards& client = Leaderboards::Instance();
    for (int round = 0; round < Length(20, 400); ++round) {
        SCOPED_TRACE(round);
        AnswerMutated("/api/me", R"({"gcode": 0, "player_id": "p", "rank": 1, "date": 2})");
        AnswerMutated(
            WeeklyPath,
            fmt::format(R"({{"t": 1768046400, "scores": {{"5": [{0}], "3": [{0}], "0": [{0}, {0}]}}}})", Entry));
        for (const char* path : {"/api/scores/friends", "/api/scores/all_time"})
            AnswerMutated(path, fmt::format(R"({{"t": 1, "scores": [{0}, {0}]}})", Entry));
        // Taken before the three calls below, which together must bring at least four new
        // requests.
        const size_t asked = m_Server.Requests().size();
        client.GetAllTimeScores({});
        client.GetFriendsScores({});
        screen->OpenTopRunOnClick();
        const int refused = CountLogged("KTNetwork: the reply cannot be read");
        // Enough requests alone do not show that a reply was processed, so the wait also needs
        // weekly scores or a new line about an unreadable reply.
        ASSERT_TRUE(WaitUntil([&] {
            return m_Server.Requests().size() >= asked + 4 &&
                   (client.GotWeeklyScores || CountLogged("KTNetwork: the reply cannot be read") > refused);
        }));
        RunSeconds(1.5f);
        // Checks for falling scores. Equal neighbours such as 12.5 and 12.5 pass, and so does an
        // empty list.
        EXPECT_TRUE(std::ranges::is_sorted(client.OverallWeeklyScore, std::greater(), &Leaderboards::Score::score));
    }
    Play("key Escape\nassert menu = MenuMain2");
}

TEST_P(MutatedRepliesTest, TheGamePlaysOnWhateverTheRemoteConfigurationSays) {
    Settings::Set("remoteConfigHost", m_Server.Url());
    LaunchAsRegular();
    for (int round = 0; round < Length(3, 60); ++round) {
        // The second pass works on the result of the first, so a reply can have swapped values and
        // damaged bytes at once.
        const std::string reply = Mutated(Mutated(LoadGame::RemoteDefaults().Dump(), m_Dice), m_Dice);
        SCOPED_TRACE(reply);
        m_Server.Answer("/remote-config.json", {.body = reply});
        bool fetched = false;
        // The callback ignores its argument because a failed fetch is a fair outcome here. What
        // counts is that it is called at all.
        RemoteConfig::FetchAndActivate([&](bool) { fetched = true; });
        ASSERT_TRUE(WaitUntil([&] { return fetched; }));
        if (const auto cache = Files::Read(DataFolder() / "remote-config.cache.json"))
            EXPECT_TRUE(Json::Parse(*cache).IsObject());

        // The scene is loaded afresh after the fetch, so each run starts with whatever the
        // configuration now holds.
        Scenes::Load("main");
        RunSeconds(1);
        Menus().PlayGame();
        Play("wait 0.1\nassert gameState = Playing\nwait 10");
    }
}

TEST_P(MutatedRepliesTest, NoConsentReplyPassesForOutsideTheArea) {
    constexpr const char* LookupPath = "/getconfig/pubvendors";
    Settings::Set("consentHost", m_Server.Url());
    Preferences::SetInt("HasSetAge", 1);
    Preferences::SetInt("PlayersAge", 30);
    Launch();
    for (int round = 0; round < Length(20, 400); ++round) {
        const std::string reply =
            Mutated(R"({"is_request_in_eea_or_unknown": true, "vendors": [{"id": 7, "purposes": [1, 2]}]})", m_Dice);
        SCOPED_TRACE(reply);
        m_Server.Answer(LookupPath, {.body = reply});
        const ConsentLookup lookup;
        ASSERT_TRUE(WaitUntil([&] { return lookup.IsDone(); }));
        // Only a definite "outside" fails. True and no value both pass, so an unreadable reply
        // must never turn into false.
        EXPECT_NE(lookup.IsInEEAOrUnknown(), std::optional(false));
    }
    // The game's own lookups met the same replies: it asks the player, or is still waiting for an answer.
    RunSeconds(2);
    EXPECT_EQ(PluginInterface::AdsInstance()->AdsCreated, KelpieAdManager::CreationStatus::NotCreated);
    // The form is expected only once the location flag is set, as the game may still be waiting.
    if (QLConsentForm::downloadedEEALocation) Play("expect Personalised adverts?");
}

// Seeds 0 to 3, each run through all five tests.
INSTANTIATE_TEST_SUITE_P(Sturdy, MutatedRepliesTest, testing::Range(0, 4));
