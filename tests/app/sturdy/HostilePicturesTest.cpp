#include <fstream>

#include "app/sturdy/Mutation.h"
#include "platform/core/Memory.h"
#include "platform/core/Time.h"
#include "platform/net/WebPictures.h"
#include "platform/render/Texture.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Worker.h"
#include "services/OnlineTest.h"
#include "services/houseads/QLHouseAdManager.h"
#include "services/moregames/KelpieMoreGamesManager.h"
#include "support/CraftedPictures.h"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

double Mebibytes(double bytes) {
    return bytes / (1 << 20);
}

/// The resident size, from /proc/self/status.
double ResidentMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// What the test holds against the limit. The sanitizer keeps freed memory aside for a while, which inflates the
/// resident size, so there the memory in use counts instead.
double MeasuredMebibytes() {
#if __has_feature(address_sanitizer)
    return Mebibytes(static_cast<double>(__sanitizer_get_current_allocated_bytes()));
#else
    return ResidentMebibytes();
#endif
}

/// An advert server that sends, behind every picture of both feeds, what an attacker would.
class HostilePicturesTest : public OnlineTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int Games = 64, Adverts = 256;
    static constexpr double MostGrowth = 150;

    HostilePicturesTest() {
        const Bitmap large(WebPictures::LongestSide, WebPictures::LongestSide, {240, 150, 30, 255});
        const std::string largePng = large.EncodePng();
        // Longer replies are cut off by the size limit (HostileServerTest); the server itself would keep copies of
        // them in each of its threads, which would count here.
        std::string noise(1 << 20, '\0');
        for (char& byte : noise) byte = static_cast<char>(m_Dice.Below(256));
        const auto tooLarge = [](int width, int height) {
            return fmt::format("it is {}x{}, and a side may be at most 2048", width, height);
        };
        m_Hostile = {
            {CraftedJpeg(16000), tooLarge(16000, 16000)},
            {CraftedJpeg(30000), tooLarge(30000, 30000)},
            {largePng, ""},
            {large.EncodeJpeg(), ""},
            // Declares the largest allowed size, and breaks off after the first rows.
            {largePng.substr(0, largePng.size() / 3), "the picture is damaged"},
            {Png(WebPictures::LongestSide + 1, 40), tooLarge(WebPictures::LongestSide + 1, 40)},
            {Png(4, 4), ""},
            {largePng.substr(0, 8) + noise, "it is not a picture"},
            // Each of these would hold its decoder for seconds to minutes, or take a gigabyte.
            {ManyScanJpeg(WebPictures::LongestSide, 5000), "it has more than 100 scans"},
            {OverflowingPng(1LL << 30), "its picture data goes on past its last row"},
            // Its text is never read.
            {TalkativePng(129, 8 << 20), ""},
        };
        for (size_t kind = 0; kind < m_Hostile.size(); ++kind)
            m_Server.Answer(fmt::format("/hostile{}.png", kind), {.body = m_Hostile[kind].bytes});
        m_Server.Answer("/ordinary.png", {.body = Png(200, 120)});
        HouseAds().OnAdsFetched.Connect(this, [this] { ++m_Fetches; });
    }

    static QLHouseAdManager& HouseAds() { return *QLHouseAdManager::Instance(); }

    /// Each picture has an address of its own, so each pauses on its own after a failure.
    std::string Picture(int index, bool hostile) const {
        if (!hostile) return m_Server.Url(fmt::format("/ordinary.png?{}", index));
        return m_Server.Url(fmt::format("/hostile{}.png?{}", index % m_Hostile.size(), index));
    }
    std::string GamesFeed(bool hostile) const {
        std::vector<Json> slots;
        slots.reserve(Games);
        for (int slot = 0; slot < Games; ++slot) {
            slots.push_back(Json::Object({{"slotid", fmt::format("s{}", slot)},
                                          {"adurl", fmt::format("com.game{}", slot)},
                                          {"updatetime", hostile ? 2 : 1},
                                          {"active", true},
                                          {"imgurl", Picture(slot, hostile)}}));
        }
        return Json::Object({{"slots", Json::Array(std::move(slots))}}).Dump();
    }
    std::string AdvertsFeed(int version, bool hostile) const {
        std::string ads;
        for (int ad = 0; ad < Adverts; ++ad) {
            ads += fmt::format(R"(<ad slotid="[{}]" updatetime="{}" adurl="com.ad{}" active="1" imgurl="{}"/>)", ad,
                               version, ad, Picture(ad + version * Adverts, hostile));
        }
        return "<feed>" + ads + "</feed>";
    }

    void FetchAdverts(const std::string& feed) {
        m_Server.Answer(AdvertsPath, {.body = feed});
        HouseAds().GetXMLFromServer(true);
        ASSERT_TRUE(WaitUntil([&, before = m_Fetches] { return m_Fetches > before; }));
    }
    /// A new more-games page, as at the next start, which fetches its feed again.
    void RebuildGamesPage(bool hostile) {
        Worker::Settle();
        std::filesystem::remove(Cached("moreGames.json"));
        m_Server.Answer(GamesPath, {.body = GamesFeed(hostile)});
        Scenes::Load("main");
        RunFrames(1);
    }

    static int AdvertsWithImages() {
        int count = 0;
        for (int ad = 0; ad < Adverts; ++ad) {
            const auto advert = HouseAds().GetAdvertAtSlot(fmt::format("[{}]", ad), true);
            count += advert && advert->image;
        }
        return count;
    }
    static int TilesWithImages() {
        return static_cast<int>(std::ranges::count_if(Menus().m_MoreGames->Adverts(),
                                                      [](const auto& advert) { return advert->image != nullptr; }));
    }

    /// How often each kind of picture that is refused has been reported so far with its reason.
    std::vector<int> Refusals() const {
        std::vector<int> counts;
        for (size_t kind = 0; kind < m_Hostile.size(); ++kind) {
            const std::string& reason = m_Hostile[kind].refusal;
            counts.push_back(
                reason.empty() ? 0 : CountLogged(fmt::format("hostile{}.png cannot be used: {}", kind, reason)));
        }
        return counts;
    }
    /// Each refusal so far was for the reason it should be; one that is used may still find the budget taken.
    void ExpectRefusedForTheirReasons() const {
        for (size_t kind = 0; kind < m_Hostile.size(); ++kind) {
            const std::string refused = fmt::format("hostile{}.png cannot be used: ", kind);
            const std::string& reason = m_Hostile[kind].refusal;
            EXPECT_EQ(CountLogged(refused + (reason.empty() ? FullBudget : reason)), CountLogged(refused))
                << "hostile" << kind << " is refused as it should not be";
        }
    }

    /// Runs frames, noting the longest one in processor time and the highest memory, until each kind of picture that
    /// is refused has been refused once more. They are decoded away from the frames, so that takes however many.
    void RunUntilEachIsRefusedAgain() {
        const std::vector<int> before = Refusals();
        const auto isRefusedAgain = [&] {
            const std::vector<int> now = Refusals();
            for (size_t kind = 0; kind < now.size(); ++kind) {
                if (!m_Hostile[kind].refusal.empty() && now[kind] == before[kind]) return false;
            }
            return true;
        };
        for (const double start = Time::Stopwatch(); !isRefusedAgain();) {
            ASSERT_LT(Time::Stopwatch() - start, HangSeconds) << "Not every kind of picture was refused again";
            for (int frame = 0; frame < FramesPerCheck; ++frame) {
                const double frameStart = Time::ThreadSeconds();
                Engine::RunFrame();
                m_LongestFrame = std::max(m_LongestFrame, Time::ThreadSeconds() - frameStart);
            }
            m_Highest = std::max(m_Highest, MeasuredMebibytes());
            m_HighestResident = std::max(m_HighestResident, ResidentMebibytes());
        }
    }

    struct Hostile {
        std::string bytes;
        /// Why it is refused; empty when it is used.
        std::string refusal;
    };

    static constexpr int FramesPerCheck = 60;
    static constexpr const char* FullBudget = "the pictures already take all the memory that they may have";

    Dice m_Dice{GetParam()};
    std::vector<Hostile> m_Hostile;
    double m_Highest = 0, m_HighestResident = 0;
    double m_LongestFrame = 0;
    int m_Fetches = 0;
};

}  // namespace

TEST_P(HostilePicturesTest, MemoryStaysNearTheLevelOfOrdinaryPicturesAndFramesKeepComing) {
    // In processor time, which a busy machine does not stretch: far above a frame that shows pictures as they come,
    // under the sanitizers too, and far below one that decodes the pictures itself.
    constexpr double LongestFrame = 0.15;
    LaunchAsRegular();
    RebuildGamesPage(false);
    FetchAdverts(AdvertsFeed(1, false));
    ASSERT_TRUE(WaitUntil([] { return AdvertsWithImages() == Adverts && TilesWithImages() == Games; }));
    ReturnFreedMemory();
    const double ordinary = MeasuredMebibytes();
    std::printf("With ordinary pictures: %.0f MiB resident, %.0f MiB measured, %.1f MiB of pictures\n",
                ResidentMebibytes(), ordinary, Mebibytes(static_cast<double>(WebPictures::BytesHeld())));

    m_Highest = ordinary;
    m_HighestResident = ResidentMebibytes();
    const int rounds = Length(2, 12);
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        SCOPED_TRACE(round);
        // Every advert in a new version, so that each of its pictures is asked for anew.
        FetchAdverts(AdvertsFeed(round + 2, true));
        RebuildGamesPage(true);
        RunUntilEachIsRefusedAgain();
        ExpectRefusedForTheirReasons();
        Play("tap MoreGamesButton\nwait 1\ntap back\nassert menu = MenuMain2");
        EXPECT_LE(WebPictures::BytesHeld(), WebPictures::Budget);
    }
    std::printf(
        "Under the hostile server for %d rounds: %.0f MiB measured at most (%+.0f MiB), %.0f MiB resident at "
        "most, %.1f MiB of pictures; the longest frame took %.0f ms of processor time\n",
        rounds, m_Highest, m_Highest - ordinary, m_HighestResident,
        Mebibytes(static_cast<double>(WebPictures::BytesHeld())), m_LongestFrame * 1000);
    EXPECT_LT(m_Highest - ordinary, MostGrowth);
    EXPECT_LT(m_LongestFrame, LongestFrame);
    EXPECT_GT(CountLogged("Image Download error: "), 0);
}

INSTANTIATE_TEST_SUITE_P(Sturdy, HostilePicturesTest, testing::Values(7));
