#include <map>
#include <ranges>

#include "platform/core/Time.h"
#include "platform/net/Http.h"
#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Worker.h"
#include "services/OnlineTest.h"
#include "services/houseads/QLHouseAdManager.h"
#include "services/moregames/KelpieMoreGamesManager.h"

namespace {

/// The pictures of the more-games page and of the house adverts, which both come from the advert server.
class ServerPicturesTest : public OnlineTest {
protected:
    static constexpr int Tiles = 64;

    ServerPicturesTest() {
        HouseAds().OnAdsFetched.Connect(this, [this] { ++m_Fetches; });
    }

    static QLHouseAdManager& HouseAds() { return *QLHouseAdManager::Instance(); }
    static const std::vector<QLHouseAd::Shared>& Tiled() { return Menus().m_MoreGames->Adverts(); }

    /// A feed of games whose slots are "s0", "s1"..., each with an image of its own address unless they share one.
    std::string GamesFeed(int count, const std::string& image, bool isShared = false) const {
        std::vector<Json> slots;
        slots.reserve(count);
        for (int slot = 0; slot < count; ++slot) {
            slots.push_back(
                Json::Object({{"slotid", fmt::format("s{}", slot)},
                              {"adurl", fmt::format("com.game{}", slot)},
                              {"updatetime", 12},
                              {"active", true},
                              {"imgurl", m_Server.Url(isShared ? image : fmt::format("{}?{}", image, slot))}}));
        }
        return Json::Object({{"slots", Json::Array(std::move(slots))}}).Dump();
    }
    /// An advert whose slot is "[<index>]".
    std::string Ad(int index, const std::string& image) const {
        return fmt::format(R"(<ad slotid="[{0}]" updatetime="1" adurl="com.ad{0}" active="1" imgurl="{1}"/>)", index,
                           m_Server.Url(fmt::format("{}?{}", image, index)));
    }
    std::string AdvertsFeed(int count, const std::string& image) const {
        std::string ads;
        for (int ad = 0; ad < count; ++ad) ads += Ad(ad, image);
        return "<feed>" + ads + "</feed>";
    }
    static std::vector<QLHouseAd::Shared> Adverts(int count) {
        std::vector<QLHouseAd::Shared> adverts;
        adverts.reserve(count);
        for (int ad = 0; ad < count; ++ad) adverts.push_back(HouseAds().GetAdvertAtSlot(fmt::format("[{}]", ad), true));
        return adverts;
    }
    static int CountWithImages(const std::vector<QLHouseAd::Shared>& adverts) {
        return static_cast<int>(
            std::ranges::count_if(adverts, [](const auto& advert) { return advert->image != nullptr; }));
    }

    void FetchAdverts(const std::string& feed) {
        m_Server.Answer(AdvertsPath, {.body = feed});
        HouseAds().GetXMLFromServer(true);
        ASSERT_TRUE(WaitUntil([&, before = m_Fetches] { return m_Fetches > before; }));
    }

    /// The most pictures that one frame gave, counting from now until there are `all` of them. They are decoded
    /// away from the frames, so it waits for them however many frames that takes.
    template <class Count>
    static int MostInOneFrame(Count count, int all) {
        int most = count(), before = most;
        EXPECT_TRUE(WaitUntil([&] {
            most = std::max(most, count() - before);
            before = count();
            return before == all;
        }));
        return most;
    }

    int m_Fetches = 0;
};

}  // namespace

TEST_F(ServerPicturesTest, TilesKeepTheirPicturesAtTheSizeTheyAreDrawnAt) {
    m_Server.Answer("/big.jpg", {.body = Bitmap(2048, 1536, {240, 150, 30, 255}).EncodeJpeg()});
    m_Server.Answer(GamesPath, {.body = GamesFeed(Tiles, "/big.jpg")});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil([] { return Tiled().size() == Tiles && !Tiled().back()->NeedsImage(); }));
    const auto sizeOf = [](const QLHouseAd& advert) {
        return PictureSize(advert.image->Width(), advert.image->Height());
    };
    // The first tile is the large one.
    EXPECT_EQ(sizeOf(*Tiled()[0]), PictureSize(144, 108));
    EXPECT_EQ(sizeOf(*Tiled()[1]), PictureSize(134, 101));
    Worker::Settle();
    EXPECT_EQ(Bitmap::SizeOf(Files::Read(Cached("s112.png")).value()), PictureSize(134, 101));
    for (const auto& advert : Tiled() | std::views::drop(1)) EXPECT_EQ(sizeOf(*advert), sizeOf(*Tiled()[1]));
}

TEST_F(ServerPicturesTest, TilesThatShowOneAddressShareOneDownloadAndItsPicture) {
    m_Server.Answer("/one.jpg", {.body = Bitmap(2048, 1536, {240, 150, 30, 255}).EncodeJpeg()});
    m_Server.Answer(GamesPath, {.body = GamesFeed(Tiles, "/one.jpg", true)});
    LaunchAsRegular();
    ASSERT_TRUE(WaitUntil([] { return Tiled().size() == Tiles && !Tiled().back()->NeedsImage(); }));
    // The first tile, which is larger, has a download of its own.
    EXPECT_EQ(CountRequests("/one.jpg"), 2);
    EXPECT_EQ(Tiled()[1]->image.get(), Tiled().back()->image.get());
    EXPECT_NE(Tiled()[0]->image.get(), Tiled()[1]->image.get());
    EXPECT_TRUE(WaitUntil([this] { return Files::Exists(Cached(fmt::format("s{}12.png", Tiles - 1))); }));
}

TEST_F(ServerPicturesTest, ThePicturesOfAllAdvertsStayWithinOneBudget) {
    constexpr int Many = 100;
    m_Server.Answer("/big.png", {.body = Bitmap(2048, 2048, {240, 150, 30, 255}).EncodePng()});
    FetchAdverts(AdvertsFeed(Many, "/big.png"));
    const auto askedForAll = [&] {
        return std::ranges::count(m_Server.Requests(), "/big.png", &LoopbackServer::Request::path) >= Many;
    };
    ASSERT_TRUE(WaitUntil(askedForAll));
    RunSeconds(2);

    size_t held = 0;
    for (const auto& advert : Adverts(Many)) {
        if (advert->image) held += static_cast<size_t>(advert->image->Width()) * advert->image->Height() * 4;
    }
    EXPECT_LE(held, WebPictures::Budget);
    EXPECT_GT(held, WebPictures::Budget / 2);
    EXPECT_LT(CountWithImages(Adverts(Many)), Many);
    EXPECT_TRUE(WasLogged("Image Download error: the pictures already take all the memory"));
}

TEST_F(ServerPicturesTest, ACacheOfManyPicturesIsDecodedAFewAFrame) {
    const std::string cached = Png(200, 120);
    for (int ad = 0; ad < Tiles; ++ad) {
        Files::Write(Cached(fmt::format("[{}]1.png", ad)), cached);
        Files::Write(Cached(fmt::format("s{}12.png", ad)), cached);
    }
    Files::Write(Cached("advertCache.xml"), AdvertsFeed(Tiles, "/none.png"));
    HouseAds().GetXMLFromServer(false);
    EXPECT_LE(MostInOneFrame([] { return CountWithImages(Adverts(Tiles)); }, Tiles), WebPictures::MostPerFrame);

    LaunchAsRegular();
    Files::Write(Cached("moreGames.json"), GamesFeed(Tiles, "/none.png"));
    // The page reads its cache as the main scene starts.
    Scenes::Load("main");
    RunFrames(1);
    EXPECT_LE(MostInOneFrame([] { return CountWithImages(Tiled()); }, Tiles), WebPictures::MostPerFrame);
}

TEST_F(ServerPicturesTest, APictureThatFailedIsAskedForAgainAfterPausesThatDouble) {
    m_Server.Answer("/broken.png", {.body = Png(64, 48).substr(0, 40)});
    m_Server.Answer("/fine.png", {.body = Png(64, 48)});
    m_Server.Answer(GamesPath, {.body = GamesFeed(1, "/broken.jpg")});
    // When each picture was asked for, by the clock that its pauses keep, seen as the frame takes the replies: a try
    // is seen no later than its failure, and the next one no sooner than it came.
    constexpr int Pauses = 3;
    std::map<std::string, std::vector<float>> asked{{"/broken.jpg?0", {}}, {"/broken.png?0", {}}};
    Http::Polled.Connect(this, [&] {
        for (auto& [target, times] : asked)
            times.resize(std::max<size_t>(CountRequests(target), times.size()), Time::RealNow());
    });
    LaunchAsRegular();
    FetchAdverts(AdvertsFeed(1, "/broken.png"));
    // A reply takes real time, so the tries are compared with each other and not with a count of frames.
    ASSERT_TRUE(WaitUntil(
        [&] { return std::ranges::all_of(asked, [](const auto& tries) { return tries.second.size() > Pauses; }); }));
    // Each try waits out a pause that doubles with each failure.
    for (const auto& [target, times] : asked) {
        for (int pause = 0; pause < Pauses; ++pause) {
            EXPECT_GE(times[pause + 1] - times[pause], WebPictures::FirstPause * static_cast<float>(1 << pause))
                << target << ", pause " << pause;
        }
    }
    // The house adverts log each failure with its pause.
    for (const int seconds : {4, 8, 16})
        EXPECT_EQ(CountLogged(fmt::format("(asked for again in {} s at the soonest)", seconds)), 1) << seconds;

    // The pause belongs to the one picture.
    FetchAdverts("<feed>" + Ad(0, "/broken.png") + Ad(1, "/fine.png") + "</feed>");
    EXPECT_TRUE(WaitUntil([] { return HouseAds().GetAdvertAtSlot("[1]") != nullptr; }));
    EXPECT_FALSE(HouseAds().GetAdvertAtSlot("[0]"));
}

TEST_F(ServerPicturesTest, ABrokenCachedPictureIsReadAgainOnlyAfterPausesThatDouble) {
    Files::Write(Cached("advertCache.xml"), AdvertsFeed(1, "/none.png"));
    Files::Write(Cached("[0]1.png"), Png(64, 48).substr(0, 40));
    Settings::Set("offline", true);
    // As the game asks while the feed cannot be downloaded.
    for (int second = 0; second < 100; ++second) {
        HouseAds().GetXMLFromServer(false);
        RunSeconds(1);
    }
    EXPECT_GE(CountLogged("GetLocalImage() - Error loading image"), 3);
    EXPECT_LE(CountLogged("GetLocalImage() - Error loading image"), 6);
}
