#include "platform/net/RemoteConfig.h"
#include "services/OnlineTest.h"
#include "services/houseads/QLHouseAdManager.h"
#include "services/moregames/KelpieMoreGamesManager.h"

namespace {

/// A cache that is sound but for its length, which is one byte more than its reply may be.
struct LongCache {
    std::filesystem::path file;
    std::string sound;
    size_t longest;
};

class LongCachesTest : public OnlineTest {};

}  // namespace

// Reading such a file held a frame for seconds and took hundreds of megabytes; it is passed over as a damaged one is,
// and the game goes on without it.
TEST_F(LongCachesTest, ACacheLongerThanItsReplyMayBeIsPassedOverUnread) {
    const LongCache caches[] = {
        {Cached("moreGames.json"), R"({"slots": [{"slotid": "kept", "adurl": "com.kept"}]})", QLHouseAd::LongestFeed},
        {Cached("advertCache.xml"), R"(<feed><ad slotid="menu" adurl="com.kept"/></feed>)", QLHouseAd::LongestFeed},
        {DataFolder() / "remote-config.cache.json", R"({"MaxSpeedTime": 77})", RemoteConfig::LongestReply},
    };
    for (const LongCache& cache : caches) {
        Files::Write(cache.file, cache.sound + std::string(cache.longest + 1 - cache.sound.size(), ' '));
    }
    for (const char* setting : {"advertHost", "remoteConfigHost"})
        Settings::Set(setting, LoopbackServer::RefusingUrl());

    LaunchAsRegular();
    bool fetched = false;
    QLHouseAdManager::Instance()->OnAdsFetched.Connect(this, [&] { fetched = true; });
    QLHouseAdManager::Instance()->GetXMLFromServer(true);
    ASSERT_TRUE(WaitUntil([&] { return fetched; }));

    EXPECT_TRUE(Menus().m_MoreGames->Adverts().empty());
    EXPECT_FALSE(QLHouseAdManager::Instance()->GetAdFromSlot("menu"));
    EXPECT_NE(RemoteConfig::GetInt("MaxSpeedTime"), 77);
    // Each is refused once, with the reason, and not taken for an empty text.
    for (const LongCache& cache : caches) {
        EXPECT_EQ(CountLogged(fmt::format("{}: it is longer than {} bytes", cache.file.string(), cache.longest)), 1)
            << cache.file;
    }
    EXPECT_FALSE(WasLogged("cannot be read"));
    EXPECT_FALSE(WasLogged("Cache Not Found"));
}
