#include <fstream>

#include "driver/Autopilot.h"
#include "driver/GameTest.h"
#include "platform/audio/Audio.h"
#include "platform/net/Http.h"
#include "player/RunnerTest.h"
#include "player/audio/AudioManager.h"
#include "services/adverts/PluginInterface.h"
#include "services/adverts/VideoRewardHelper.h"

namespace {

/// What the player hears, frame by frame, from the device that plays to the test.
class Ear : public Tracked {
public:
    Ear() {
        Audio::OpenLoopback();
        Http::Polled.Connect(this, [this] { Listen(); });
    }

    /// For the frames that the game does not run itself, such as those under an advert.
    void Listen() {
        const std::vector<float> frame = Audio::Listen(Engine::FrameTime);
        heard.insert(heard.end(), frame.begin(), frame.end());
    }

    double Now() const { return static_cast<double>(heard.size()) / Audio::LoopbackRate; }

    /// The level of each tenth of a second from `from` to `to`, in decibels of full scale.
    std::vector<double> Levels(double from, double to) const {
        constexpr size_t Window = Audio::LoopbackRate / 10;
        std::vector<double> levels;
        const size_t end = std::min(heard.size(), size_t(to * Audio::LoopbackRate));
        for (auto start = size_t(from * Audio::LoopbackRate); start + Window <= end; start += Window) {
            const float* first = heard.data() + start;
            levels.push_back(10 * std::log10(std::inner_product(first, first + Window, first, 1e-12) / Window));
        }
        return levels;
    }

    float Peak(double from, double to) const {
        const auto first = heard.begin() + std::ptrdiff_t(from * Audio::LoopbackRate);
        const auto last = heard.begin() + std::ptrdiff_t(std::min(to, Now()) * Audio::LoopbackRate);
        return std::abs(*std::ranges::max_element(first, last, {}, [](float sample) { return std::abs(sample); }));
    }

    /// Keeps what was heard, for a sound designer to look at, when the environment names a folder for it.
    void Keep(const std::string& name) const {
        const char* folder = std::getenv("MARIGOLD_KEEP_MIX");
        if (!folder) return;
        std::ofstream file(std::filesystem::path(folder) / (name + ".f32"), std::ios::binary);
        file.write(reinterpret_cast<const char*>(heard.data()), std::streamsize(heard.size() * sizeof(float)));
    }

    std::vector<float> heard;
};

class Mix : public GameTest {
protected:
    static std::string Music() {
        const auto sources = AudioManager::MusicSources();
        return sources.empty() || !sources.front()->IsPlaying() ? "" : sources.front()->clip.Name();
    }

    /// Tune, footsteps and effects together: audible all along, with room to spare below full scale.
    void ExpectAFullMix(double from, double to) const {
        SCOPED_TRACE(fmt::format("from {:.1f} s to {:.1f} s", from, to));
        const std::vector<double> levels = ear.Levels(from, to);
        EXPECT_GT(std::ranges::min(levels), -40);
        EXPECT_LT(std::ranges::max(levels), -12);
        EXPECT_LT(ear.Peak(from, to), 0.8f);
    }

    void ExpectSilence(double from, double to) const {
        EXPECT_LT(ear.Peak(from, to), 1e-4f) << fmt::format("from {:.1f} s to {:.1f} s", from, to);
    }

    Ear ear;
    Autopilot pilot;
};

}  // namespace

TEST_F(Mix, AMinuteOnTheIslandsBetweenTwoVisitsToTheMenu) {
    LaunchAsRegular();
    Play("wait 10");
    EXPECT_EQ(Music(), "MenuMusic");
    ExpectAFullMix(1, ear.Now());

    Play("tap PLAY\nuntil playerState = Running");
    EXPECT_EQ(Music(), "MainMusic");
    const double running = ear.Now();
    pilot.Play(60);
    ExpectAFullMix(running, ear.Now());

    // Paused, nothing goes on: neither the tune nor the engines of the traffic beside the runner.
    Play("key Escape\nwait 0.1");
    const double paused = ear.Now();
    Play("wait 3");
    ExpectSilence(paused, ear.Now());
    Play("tap ResumeButton\nuntil gameState = Playing");
    EXPECT_EQ(Music(), "MainMusic");
    ExpectAFullMix(ear.Now() - 1, ear.Now());

    // Left to itself, the runner soon crashes, and the end of the run brings the menu's tune back.
    ASSERT_TRUE(RunUntil([] { return Autopilot::HasCrashed(); }, 30));
    const double crash = ear.Now();
    Play("wait 1");
    ExpectAFullMix(crash - 1, ear.Now());
    Play("until menu = MenuEndOfLevel");
    EXPECT_EQ(Music(), "MenuMusic");
    ear.Keep("islands");
}

TEST_F(Mix, TheAdvertCardHoldsAllSound) {
    LaunchAsRegular();
    ASSERT_TRUE(RunUntil([] { return PluginInterface::AdsInstance()->Rewarded.IsReady(); }));
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicCoins);
    Play("wait 0.1");
    ASSERT_TRUE(Engine::IsSuspended());
    const double card = ear.Now();
    for (int frame = 0; frame < 120; ++frame) {
        Engine::RunFrame();
        ear.Listen();
    }
    ExpectSilence(card, ear.Now());
    Play("tap CloseAdvert\nwait 1");
    EXPECT_EQ(Music(), "MenuMusic");
    ExpectAFullMix(ear.Now() - 0.5, ear.Now());
}

namespace {

class RunSounds : public RunnerTest {
protected:
    static int Playing(std::string_view sounds) {
        int playing = 0;
        for (const AudioSource* source : AudioManager::Manager->Object().GetAllInChildren<AudioSource>()) {
            playing += source->IsPlaying() && source->clip.Name().starts_with(sounds);
        }
        return playing;
    }
};

}  // namespace

TEST_F(RunSounds, AJumpIsOneHop) {
    RunSeconds(1);
    Go(Direction::Up);
    ASSERT_TRUE(RunUntil([] { return Playing("Jumps") > 0; }, 1));
    EXPECT_EQ(Playing("Jumps"), 1);
}
