#include "platform/core/Strings.h"
#include "platform/device/Application.h"
#include "platform/net/Analytics.h"
#include "platform/net/Notifications.h"
#include "platform/net/RemoteConfig.h"
#include "platform/net/Xml.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class RemoteConfigTest : public EngineTest {
protected:
    RemoteConfigTest() { RemoteConfig::SetDefaults(Json::Object({{"Delay", 60.0f}, {"Speed", 0.5}, {"Price", 50}})); }

    static bool Fetch() {
        std::optional<bool> outcome;
        RemoteConfig::FetchAndActivate([&](bool succeeded) { outcome = succeeded; });
        EXPECT_FALSE(outcome.has_value());
        EXPECT_TRUE(WaitUntil([&] { return outcome.has_value(); }));
        return outcome.value_or(false);
    }
};

TEST_F(RemoteConfigTest, TheLocalFileOverlaysTheDefaults) {
    Files::Write(DataFolder() / "remote-config.json", R"({"Speed": "0.75", "Price": "cheap", "Extra": 1e30})");
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(RemoteConfig::GetInt("Delay"), 60);
    EXPECT_EQ(RemoteConfig::GetFloat("Speed"), 0.75f);
    EXPECT_EQ(RemoteConfig::GetInt("Price"), 50);
    EXPECT_EQ(RemoteConfig::GetInt("Extra"), INT32_MAX);
    EXPECT_EQ(RemoteConfig::GetString("Unknown"), "");
}

TEST_F(RemoteConfigTest, TheHostsLastGoodReplyOutlivesBadOnes) {
    LoopbackServer server;
    Settings::Set("remoteConfigHost", server.Url());
    server.Answer("/remote-config.json", {.body = R"({"Price": 7})"});
    EXPECT_TRUE(Fetch());
    EXPECT_EQ(RemoteConfig::GetInt("Price"), 7);

    for (const LoopbackServer::Reply& bad :
         std::vector<LoopbackServer::Reply>{{"<html>"}, {"[]"}, {R"({"Price": 1})", 500}}) {
        RemoteConfig::Activate({});  // As after a restart.
        server.Answer("/remote-config.json", bad);
        EXPECT_FALSE(Fetch()) << bad.body;
        EXPECT_EQ(RemoteConfig::GetInt("Price"), 7) << bad.body;
    }
}

class AnalyticsTest : public EngineTest {
protected:
    std::string Written() const { return Files::Read(DataFolder() / "analytics.jsonl").value_or(""); }
};

TEST_F(AnalyticsTest, EventsWaitForTheEndOfARun) {
    Preferences::HoldAutoSave(true);
    Analytics::LogEvent("Start");
    Analytics::LogEvent("Buy", "name", "a\"b");
    RunSeconds(10);
    EXPECT_EQ(Written(), "");
    Preferences::HoldAutoSave(false);
    RunFrames(1);
    EXPECT_EQ(Written(), R"({"event":"Start","parameters":{}}
{"event":"Buy","parameters":{"name":"a\"b"}}
)");
}

TEST_F(AnalyticsTest, EarningsAndSpendingsGiveTheirValueAsText) {
    Analytics::LogEarn("coins", 12500);
    Analytics::LogSpend("board_Glider", "Gems", -40);
    Analytics::Flush();
    EXPECT_EQ(Written(),
              R"({"event":"earn_virtual_currency","parameters":{"virtual_currency_name":"coins","value":"12500"}}
{"event":"spend_virtual_currency","parameters":{"item_name":"board_Glider","virtual_currency_name":"Gems","value":"-40"}}
)");
}

TEST_F(AnalyticsTest, TheFileKeepsOnlyItsNewestWholeLines) {
    for (int i = 0; i < 300; ++i) {
        Analytics::LogEvent("Big", {{"number", i}, {"filling", std::string(10'000, 'x')}});
        Analytics::Flush();
    }
    const std::string text = Written();
    EXPECT_LE(text.size(), 1u << 20);
    const auto lines = Strings::Split(Strings::Trim(text), '\n');
    EXPECT_EQ(Json::Parse(lines.front())["parameters"]["number"].AsInt(), 300 - std::ssize(lines));
    EXPECT_EQ(Json::Parse(lines.back())["parameters"]["number"].AsInt(), 299);
}

TEST_F(AnalyticsTest, WithAHostTheLastEventsAreSentAtQuit) {
    LoopbackServer server;
    server.Answer("/events", {});
    Settings::Set("analyticsHost", server.Url());
    Analytics::LogEarn("Coins", 5);
    Application::Quit();
    Analytics::Flush();

    ASSERT_EQ(server.Requests().size(), 1u);
    EXPECT_EQ(Json::Parse(server.Requests()[0].body)["event"].AsText(), "earn_virtual_currency");
    EXPECT_EQ(Written(), "");
}

using NotificationsTest = EngineTest;

TEST_F(NotificationsTest, TheScheduleReplacesByIdAndRecoversFromDamage) {
    Files::Write(DataFolder() / "notifications.json", "{broken");
    Notifications::RegisterChannel({"Daily", "Daily", "Daily", 4});
    Notifications::Send({.id = 5, .text = "first"});
    Notifications::Send({.id = 4});
    Notifications::Send(
        {.id = 5, .text = "🐶", .fireTime = DateTime(2026, 1, 11, 8, 45), .colour = Colour::FromBytes(255, 68, 68)});
    Notifications::Cancel(4);

    const auto scheduled = Notifications::Scheduled();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].text, "🐶");
    EXPECT_EQ(scheduled[0].fireTime, DateTime(2026, 1, 11, 8, 45));
    EXPECT_EQ(scheduled[0].colour, Colour::FromBytes(255, 68, 68));

    Notifications::CancelAllScheduled();
    EXPECT_TRUE(Notifications::Scheduled().empty());
    EXPECT_EQ(Notifications::Channels().size(), 1u);
    EXPECT_EQ(CountLogged("is damaged"), 1);
}

TEST(XmlTest, ReadsWritesAndRefusesBrokenDocuments) {
    const Xml feed = Xml::Parse(R"(<feed><ad id="a&amp;b"><url><![CDATA[x?y&z]]></url></ad><more><ad/></more></feed>)");
    EXPECT_EQ(feed["ad"].Attribute("id"), "a&b");
    EXPECT_EQ(feed["ad"]["url"].text, "x?y&z");
    EXPECT_FALSE(feed["none"]["url"].Exists());
    EXPECT_EQ(feed.FindAll("ad").size(), 2u);
    EXPECT_EQ(Xml::Parse(feed.Dump()), feed);

    std::string deep;
    for (int i = 0; i < 20'000; ++i) deep += i < 10'000 ? "<a>" : "</a>";
    for (const std::string& broken : {std::string(), std::string("<a><b></a>"), std::string("text"), deep}) {
        EXPECT_THROW(Xml::Parse(broken), XmlError);
    }
}

}  // namespace
