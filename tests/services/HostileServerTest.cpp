/*
 * Sends every online client to one misbehaving server and checks that the game carries on with
 * what it had. Each table row gives one way to fail, and the test runs once per row. Caches are
 * written and hosts redirected before the launch; the clients are then set going, and the checks
 * begin only once all of them have given up and the background work has settled.
 */
#include "platform/net/ConsentLookup.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Worker.h"
#include "services/OnlineTest.h"
#include "services/houseads/QLHouseAdManager.h"
#include "services/leaderboards/Leaderboards.h"
#include "services/moregames/KelpieMoreGamesManager.h"

namespace {

struct Hostility {
    // Becomes the last part of the test's name, so gtest needs it to be unique and made of
    // letters, digits and underscores.
    const char* name;
    /// None for a server that refuses the connection.
    std::function<LoopbackServer::Reply()> reply;
};

/// Reads as a sound reply to each of the JSON requests, so only the way it is sent can be at fault.
const std::string Plausible =
    R"({"slots": [{"adurl": "com.a"}], "scores": {}, "MaxSpeedTime": 1, "is_request_in_eea_or_unknown": false})";

using Reply = LoopbackServer::Reply;
// Several rows carry sound JSON, so that parsing alone cannot expose them. HangsUp pads it with as
// many spaces again, so the half that arrives could be a whole document. Huge adds 20 << 20
// spaces, which is 20 MiB. BottomlessJson nests 100000 arrays, enough to exhaust the stack of a
// parser that recurses without a limit.
const Hostility Hostilities[] = {
    {"Refusal", nullptr},
    {"Silence", [] { return Reply{.stalls = true}; }},
    {"ServerError", [] { return Reply{.body = Plausible, .status = 500}; }},
    {"WebPage", [] { return Reply{.body = "<!DOCTYPE html><html><body><p>Log in first</p></body></html>"}; }},
    {"Nothing", [] { return Reply{}; }},
    {"HangsUp", [] { return Reply{.body = Plausible + std::string(Plausible.size(), ' '), .isCutShort = true}; }},
    {"HalfADocument", [] { return Reply{.body = Plausible.substr(0, 30)}; }},
    {"Huge", [] { return Reply{.body = Plausible + std::string(20 << 20, ' ')}; }},
    {"BottomlessJson", [] { return Reply{.body = std::string(100000, '[') + std::string(100000, ']')}; }},
};

class HostileServerTest : public OnlineTest, public testing::WithParamInterface<Hostility> {};

}  // namespace

TEST_P(HostileServerTest, EveryClientLogsItKeepsItsCacheAndLetsTheGameGoOn) {
    const auto& reply = GetParam().reply;
    const std::string host = reply ? m_Server.Url() : LoopbackServer::RefusingUrl();
    const std::string adverts =
        fmt::format(R"(<feed><ad slotid="menu" adurl="com.kept" active="1" imgurl="{}/a.png"/></feed>)", host);
    // The cached values differ from those in Plausible, 77 against 1 and "com.kept" against
    // "com.a", so a reply wrongly accepted would show in the checks below.
    const std::string config = R"({"MaxSpeedTime": 77})";
    Files::Write(Cached("advertCache.xml"), adverts);
    Files::Write(DataFolder() / "remote-config.cache.json", config);
    for (const char* setting : {"advertHost", "studioHost", "remoteConfigHost", "consentHost"})
        Settings::Set(setting, host);
    for (const char* path :
         {GamesPath, AdvertsPath, WeeklyPath, "/api/me", "/remote-config.json", "/getconfig/pubvendors", "/a.png"}) {
        if (reply) m_Server.Answer(path, reply());
    }

    LaunchAsRegular();
    Leaderboards& client = Leaderboards::Instance();
    client.LoadPlayerData();
    // The token is a marker that the end of the test looks for in the log, where it must not
    // appear.
    client.GetWeeklyScores({.FacebookAccessToken = "hush", .GooglePlayAccessToken = "hush"});
    const ConsentLookup consent;
    bool fetched = false;
    QLHouseAdManager::Instance()->OnAdsFetched.Connect(this, [&] { fetched = true; });
    QLHouseAdManager::Instance()->GetXMLFromServer(true);
    Play("tap MoreGamesButton\nwait 1\ntap ClaimButton\nuntil Coins > 200");

    // The network failures are logged under two differently spelt prefixes and counted together.
    // The games feed ends in one of two messages, depending on whether the reply counts as empty
    // or as unreadable.
    const auto allGaveUp = [&] {
        return fetched && consent.IsDone() && CountLogged("KTNetwork: ") + CountLogged("KTNEWTWORK: ") == 2 &&
               WasLogged("Image Download error: ") &&
               (WasLogged("JSON Source was empty!") || WasLogged("KTMGManager: the feed cannot be read"));
    };
    ASSERT_TRUE(WaitUntil(allGaveUp));
    // Without this, a background write could land after the file checks and go unnoticed.
    Worker::Settle();
    EXPECT_TRUE(Menus().m_MoreGames->Adverts().empty());
    EXPECT_FALSE(Files::Exists(Cached("moreGames.json")));
    EXPECT_FALSE(QLHouseAdManager::Instance()->downloaded);
    const auto kept = QLHouseAdManager::Instance()->GetAdFromSlot("menu");
    EXPECT_EQ(kept->adURL, "com.kept");
    EXPECT_FALSE(kept->image);
    EXPECT_FALSE(Files::Exists(Cached("menu0.png")));
    EXPECT_EQ(Files::Read(Cached("advertCache.xml")), adverts);
    EXPECT_EQ(RemoteConfig::GetInt("MaxSpeedTime"), 77);
    EXPECT_EQ(Files::Read(DataFolder() / "remote-config.cache.json"), config);
    // A failed lookup answers neither yes nor no.
    EXPECT_EQ(consent.IsInEEAOrUnknown(), std::nullopt);
    EXPECT_FALSE(client.GotWeeklyScores);
    EXPECT_FALSE(WasLogged("hush"));
}

INSTANTIATE_TEST_SUITE_P(Replies, HostileServerTest, testing::ValuesIn(Hostilities),
                         [](const auto& info) { return info.param.name; });
