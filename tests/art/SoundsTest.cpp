#include <cstring>
#include <numeric>

#include <gtest/gtest.h>

#include "platform/storage/Resources.h"

namespace {

constexpr std::string_view Loops[] = {"MainMusic",   "MenuMusic",   "GameOverTimer",   "Flying",
                                      "Grinds1",     "Grinds2",     "DeathRocketLoop", "HelicopterLoop",
                                      "BusMovings1", "BusMovings2", "BusStationarys1", "BusStationarys2",
                                      "RideNormal",  "RidePower",   "RideFreewheel"};

/// The mean level of these samples, in decibels of full scale.
double Decibels(const double* first, size_t count) {
    return 10 * std::log10(std::inner_product(first, first + count, first, 1e-9) / double(count));
}

/// A baked WAV file, with samples from -1 to 1.
struct Recording {
    explicit Recording(const std::string& soundName) : name(soundName) {
        constexpr size_t ChannelsAt = 22, RateAt = 24, SamplesAt = 44;
        bytes = Resources::Read("sounds/" + name + ".wav").value();
        rate = Field<uint32_t>(RateAt);
        channels.resize(Field<uint16_t>(ChannelsAt));
        for (size_t i = 0; SamplesAt + 2 * i < bytes.size(); ++i) {
            channels[i % channels.size()].push_back(Field<int16_t>(SamplesAt + 2 * i) / 32768.0);
        }
    }

    template <class T>
    T Field(size_t offset) const {
        T value;
        std::memcpy(&value, bytes.data() + offset, sizeof value);
        return value;
    }

    /// The level of each stretch of this length, in decibels of full scale; stretches overlap by three quarters.
    std::vector<double> Levels(double seconds) const {
        const std::vector<double>& samples = channels.front();
        const size_t window = std::min(samples.size(), size_t(seconds * rate));
        std::vector<double> levels;
        for (size_t start = 0; start + window <= samples.size(); start += window / 4)
            levels.push_back(Decibels(samples.data() + start, window));
        return levels;
    }

    /// In decibels of full scale, over the whole of the first channel or the stretch from `from` to `to` seconds.
    double Average(double from = 0, double to = 1e9) const {
        const std::vector<double>& samples = channels.front();
        const size_t first = std::min(samples.size(), size_t(from * rate));
        const size_t last = std::min(samples.size(), size_t(to * rate));
        return Decibels(samples.data() + first, last - first);
    }

    bool IsLoop() const { return std::ranges::count(Loops, name) > 0; }
    /// A loop that goes on evenly for as long as it plays, beside the music.
    bool IsSteadyLoop() const { return IsLoop() && !name.ends_with("Music") && name != "GameOverTimer"; }

    std::string name, bytes;
    uint32_t rate;
    std::vector<std::vector<double>> channels;
};

std::vector<Recording> AllRecordings() {
    std::vector<Recording> recordings;
    for (const auto& file :
         std::filesystem::directory_iterator(Resources::Locate("sounds/MainMusic.wav").value().parent_path())) {
        recordings.emplace_back(file.path().stem().string());
    }
    return recordings;
}

}  // namespace

TEST(Sounds, AreDistinctEvenlyLoudAndUnclipped) {
    // The music's loudest moments stand well above its average; a steady loop has none, so it is held to the average.
    const double music = std::min(Recording("MainMusic").Average(), Recording("MenuMusic").Average());
    std::set<std::string> contents;
    for (const Recording& sound : AllRecordings()) {
        SCOPED_TRACE(sound.name);
        EXPECT_TRUE(contents.insert(sound.bytes).second);
        const double loudest = std::ranges::max(sound.Levels(0.1));
        EXPECT_GT(loudest, sound.IsSteadyLoop() ? -28 : -23);
        EXPECT_LT(loudest, -12);
        // An engine or a rail heard for seconds on end must not drown the tune.
        if (sound.IsSteadyLoop()) EXPECT_LT(sound.Average(), music + 4);
        for (const auto& samples : sound.channels) {
            const auto [lowest, highest] = std::ranges::minmax(samples);
            EXPECT_LT(std::max(-lowest, highest), 0.95);
        }
    }
}

TEST(Sounds, ThatPlayOnceStartAndEndAtRest) {
    for (const Recording& sound : AllRecordings()) {
        if (sound.IsLoop()) continue;
        EXPECT_NEAR(sound.channels[0].front(), 0, 0.002) << sound.name;
        EXPECT_NEAR(sound.channels[0].back(), 0, 0.002) << sound.name;
    }
}

TEST(Sounds, LoopWithoutAClick) {
    for (const std::string_view name : Loops) {
        for (const auto& samples : Recording(std::string(name)).channels) {
            // A click is a step across the seam that stands out from the steps on either side of it.
            constexpr size_t Neighbours = 100;
            const size_t last = samples.size() - 1;
            double largest = 0;
            for (size_t i = 0; i < Neighbours; ++i) {
                largest = std::max({largest, std::abs(samples[i + 1] - samples[i]),
                                    std::abs(samples[last - i] - samples[last - i - 1])});
            }
            EXPECT_LE(std::abs(samples.front() - samples.back()), largest) << name;
        }
    }
}

TEST(Sounds, LoopsDoNotSwellWhereTheyStartAgain) {
    // The last moments are blended into the first; done carelessly, the loop throbs once a round.
    constexpr double Blend = 0.2;
    for (const Recording& sound : AllRecordings()) {
        if (sound.IsSteadyLoop()) EXPECT_LT(sound.Average(0, Blend) - sound.Average(), 1) << sound.name;
    }
}

TEST(Sounds, MusicIsLongAndKeepsItsLevel) {
    for (const char* name : {"MainMusic", "MenuMusic"}) {
        const Recording music(name);
        EXPECT_GE(music.channels[0].size(), 45 * music.rate) << name;
        const auto [quietest, loudest] = std::ranges::minmax(music.Levels(3));
        EXPECT_LT(loudest - quietest, 5) << name;
    }
}
