/*
 * Exercises the house advert feed from download through parsing, caching and image fetching to the
 * surface that shows an advert and opens its link. A test puts a feed on the server, has the
 * manager fetch it and waits for OnAdsFetched, which the fixture counts. Images arrive separately,
 * so a test that needs one waits again until GetAdvertAtSlot gives a result. Whether the feed is
 * due again depends on its cache having been written and on the clock.
 */
#include "platform/core/Clock.h"
#include "platform/render/Texture.h"
#include "platform/scene/Worker.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/widgets/Image.h"
#include "profile/QLAppConstants.h"
#include "services/OnlineTest.h"
#include "services/houseads/QLAdRenderer.h"
#include "services/houseads/QLHouseAdManager.h"
#include "support/HeldLane.h"

namespace {

class HouseAdsTest : public OnlineTest {
protected:
    HouseAdsTest() {
        m_Server.Answer("/ad.png", {.body = Png(64, 48)});
        // Connected before a test can start a fetch, so that no completion goes uncounted.
        Manager().OnAdsFetched.Connect(this, [this] { ++m_Fetches; });
    }

    static QLHouseAdManager& Manager() { return *QLHouseAdManager::Instance(); }

    // Builds one feed entry. The version becomes updatetime, which is also part of the cached
    // image's name: slot menu at version 7 is stored as menu7.png. The flag is written as 1 or 0.
    // Nothing is escaped, so the arguments must not hold quotes or ampersands.
    std::string Ad(std::string_view id, int version, std::string_view package, bool active = true,
                   const std::string& image = "/ad.png") const {
        return fmt::format(R"(<ad slotid="{}" updatetime="{}" adurl="{}" active="{:d}" imgurl="{}"/>)", id, version,
                           package, active, m_Server.Url(image));
    }

    // Serves the entries as a feed, starts a download and returns once OnAdsFetched has fired
    // again. It waits for the count to rise above its value at the start of the wait, so it can be
    // used several times in one test. Images may still be on their way when it returns.
    void Fetch(const std::string& ads) {
        m_Server.Answer(AdvertsPath, {.body = "<feed>" + ads + "</feed>"});
        Manager().GetXMLFromServer(true);
        ASSERT_TRUE(WaitUntil([&, before = m_Fetches] { return m_Fetches > before; }));
    }

    int m_Fetches = 0;
};

}  // namespace

TEST_F(HouseAdsTest, TheFeedIsCachedWithTheImagesOfItsActiveAdvertsAndIsDueAgainAfterAnHour) {
    EXPECT_TRUE(QLHouseAdManager::RequiresXmlUpdate());
    // The first 40 bytes of a PNG: the download succeeds, but the image cannot be decoded.
    m_Server.Answer("/broken.png", {.body = Png(64, 48).substr(0, 40)});
    // The menu entry sits inside a group to show that entries below the top level of the feed are
    // found too.
    const std::string ads = Ad("broken", 1, "com.a", true, "/broken.png") + Ad("off", 1, "com.b", false, "/off.png") +
                            "<group>" + Ad("menu", 7, "com.c") + "</group>";
    Fetch(ads);
    ASSERT_TRUE(WaitUntil([] { return Manager().GetAdvertAtSlot("menu") != nullptr; }));
    EXPECT_TRUE(Manager().downloaded);
    EXPECT_EQ(m_Server.Requests().front().target, AdvertsPath);
    // Cache files are written on the worker, so it has to finish before they are examined.
    Worker::Settle();
    EXPECT_EQ(Files::Read(Cached("advertCache.xml")), "<feed>" + ads + "</feed>");
    EXPECT_TRUE(Files::Exists(Cached("menu7.png")));
    EXPECT_TRUE(WasLogged("Image Download error: "));
    EXPECT_FALSE(Files::Exists(Cached("broken1.png")));
    EXPECT_EQ(CountRequests("/off.png"), 0);

    // After 59 minutes the feed is still fresh; one more completes the hour and makes it due.
    Clock::Advance(59 * 60);
    EXPECT_FALSE(QLHouseAdManager::RequiresXmlUpdate());
    Clock::Advance(60);
    EXPECT_TRUE(QLHouseAdManager::RequiresXmlUpdate());
}

TEST_F(HouseAdsTest, TheFeedCountsAsFreshOnlyOnceItsCacheIsWritten) {
    // The worker's lane for cache work is held up, so that the cache waits to be written while the game runs on; a quit
    // then must find the feed still due.
    HeldLane held(Manager(), Worker::Lane::Kept);
    m_Server.Answer(AdvertsPath, {.body = "<feed>" + Ad("menu", 1, "com.a") + "</feed>"});
    Manager().GetXMLFromServer(true);
    // This flag is set when the feed has arrived, before its cache is written, so it says nothing
    // about freshness.
    ASSERT_TRUE(WaitUntil([] { return Manager().downloaded; }));
    ASSERT_TRUE(WaitThrough(Worker::Lane::Shown));
    EXPECT_FALSE(Files::Exists(Cached("advertCache.xml")));
    EXPECT_TRUE(QLHouseAdManager::RequiresXmlUpdate());

    held.Release();
    // OnAdsFetched comes after the cache is written, so the file and the freshness can be checked
    // with no further wait.
    ASSERT_TRUE(WaitUntil([this] { return m_Fetches > 0; }));
    EXPECT_TRUE(Files::Exists(Cached("advertCache.xml")));
    EXPECT_FALSE(QLHouseAdManager::RequiresXmlUpdate());
}

TEST_F(HouseAdsTest, AFeedWhoseCacheCannotBeWrittenStaysDue) {
    // A folder where the cache should be.
    std::filesystem::create_directories(Cached("advertCache.xml") / "in the way");
    // OnAdsFetched has to fire even though the write fails, or this call would run out of time.
    Fetch(Ad("menu", 1, "com.a"));
    EXPECT_TRUE(Manager().downloaded);
    EXPECT_TRUE(WasLogged(fmt::format("Files: could not write {}", Cached("advertCache.xml").string())));
    EXPECT_TRUE(QLHouseAdManager::RequiresXmlUpdate());
}

TEST_F(HouseAdsTest, OnlyANewVersionReplacesAnAdvertAndNoneIsEverDropped) {
    // Slot a keeps its first entry because the version is repeated, while b goes from 1 to 2 and
    // is replaced. The next feed names neither of them, yet both are still found.
    Fetch(Ad("a", 1, "first") + Ad("a", 1, "same") + Ad("b", 1, "old") + Ad("b", 2, "new"));
    Fetch(R"(<ad slotid="c" updatetime="soon" x="left" y="2.5" hd="true"/>)");
    EXPECT_EQ(Manager().GetAdvertAtSlot("a", true)->adURL, "first");
    EXPECT_EQ(Manager().GetAdvertAtSlot("b", true)->adURL, "new");
    const auto odd = Manager().GetAdvertAtSlot("c", true);
    // "soon" and "left" are not numbers and read as 0, while 2.5 and true are taken as given. The
    // missing active attribute reads as false, so c is found just when the second argument is
    // true.
    EXPECT_EQ(std::tuple(odd->updateTime, odd->x, odd->y, odd->HD, odd->active), std::tuple(0, 0.f, 2.5f, true, false));
    EXPECT_FALSE(Manager().GetAdvertAtSlot("c"));
    EXPECT_FALSE(Manager().GetAdvertAtSlot("d", true));
}

TEST_F(HouseAdsTest, ASlotHandsOutItsMatchesInReverseTurnAndStartsAfreshAfterADownload) {
    EXPECT_FALSE(Manager().GetAdFromSlot("menu"));
    const std::string ads = Ad("menu1", 1, "a") + Ad("shop", 1, "b") + Ad("mainmenu2", 1, "c") + Ad("menu3", 1, "d");
    Fetch(ads);
    // The slot is matched by part of its name, so menu finds menu1, mainmenu2 and menu3 but not
    // shop. Turns run from the last match to the first and then wrap, which makes the fourth
    // result menu3 again.
    for (const char* expected : {"menu3", "mainmenu2", "menu1", "menu3"})
        EXPECT_EQ(Manager().GetAdFromSlot("menu")->slotId, expected);
    // Without this download the next turn would be mainmenu2; the fetch puts the turn back to the
    // start.
    Fetch(ads);
    EXPECT_EQ(Manager().GetAdFromSlot("menu")->slotId, "menu3");
}

TEST_F(HouseAdsTest, ASurfaceSkipsThisGameAndFallsBackOnItsOwnLink) {
    SceneObject& board = SceneObject::Create("Billboard");
    const auto& surface = board.Add<QLAdRenderer>("board", "com.fallback");
    // No advert has been fetched yet, so this click opens the surface's own link.
    surface.Click();
    // In reverse turn board2 would come first, but it advertises this very game and has to be
    // passed over for board1.
    Fetch(Ad("board1", 1, "com.other") + Ad("board2", 1, QLAppConstants::AndroidPackageName));
    ASSERT_TRUE(WaitUntil([] { return Manager().GetAdvertAtSlot("board1") != nullptr; }));
    // Switching the object off and on makes the surface choose its advert afresh.
    board.SetActive(false);
    board.SetActive(true);
    surface.Click();
    EXPECT_TRUE(board.Get<Image>());
    EXPECT_EQ(m_OpenedUrls, (Texts{"market://details?id=com.fallback", "market://details?id=com.other"}));
    EXPECT_EQ(Events("houseads").at(0)["clicked"].AsText(), "board1");
}

TEST_F(HouseAdsTest, AnImageTooLargeToUnpackInAFrameIsRefused) {
    // A side of 2049 is refused, be it the width of a PNG or the height of a JPEG, while 2048 is
    // still accepted.
    m_Server.Answer("/wide.png", {.body = Png(2049, 30)});
    m_Server.Answer("/tall.jpg", {.body = Bitmap(30, 2049).EncodeJpeg()});
    m_Server.Answer("/fine.jpg", {.body = Bitmap(30, 2048).EncodeJpeg()});
    Fetch(Ad("wide", 1, "a", true, "/wide.png") + Ad("tall", 1, "b", true, "/tall.jpg") +
          Ad("fine", 1, "c", true, "/fine.jpg"));
    ASSERT_TRUE(WaitUntil([] { return Manager().GetAdvertAtSlot("fine") != nullptr; }));
    EXPECT_FALSE(Manager().GetAdvertAtSlot("wide"));
    EXPECT_FALSE(Manager().GetAdvertAtSlot("tall"));
}

TEST_F(HouseAdsTest, AFeedOfThousandsIsCutShort) {
    std::string ads;
    // The brackets close off the number, so that [0] does not occur inside [10] as a bare 0 would.
    for (int index = 0; index < 5000; ++index) ads += fmt::format(R"(<ad slotid="[{}]"/>)", index);
    Fetch(ads);
    EXPECT_TRUE(Manager().GetAdvertAtSlot("[0]", true));
    EXPECT_FALSE(Manager().GetAdvertAtSlot("[4999]", true));
}
