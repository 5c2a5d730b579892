#include <fstream>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Engine.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace {

constexpr float ToneFrequency = 400;

/// Half a second of a pure tone.
void WriteTone(const std::filesystem::path& file) {
    constexpr std::uint32_t Rate = 22050, Samples = Rate / 2;
    std::ofstream out(file, std::ios::binary);
    const auto put = [&](auto... values) { (out.write(reinterpret_cast<const char*>(&values), sizeof(values)), ...); };
    out << "RIFF";
    put(36 + Samples * 2);
    out << "WAVEfmt ";
    put(16, std::uint16_t{1}, std::uint16_t{1}, Rate, Rate * 2, std::uint16_t{2}, std::uint16_t{16});
    out << "data";
    put(Samples * 2);
    for (std::uint32_t i = 0; i < Samples; ++i)
        put(static_cast<std::int16_t>(16000 * std::sin(2 * Pi * ToneFrequency * i / Rate)));
}

class AudioTest : public EngineTest {
protected:
    struct Heard {
        float loudness = 0;
        float frequency = 0;
    };

    AudioTest() {
        WriteTone(DataFolder() / "Tone.wav");
        Resources::Redirect("sounds", DataFolder());
        source.clip = AudioClip::Load("Tone");
    }

    static Heard Hear() {
        constexpr float Seconds = 0.1f;
        RunFrames(1);
        Audio::Listen(0.05f);  // The mixer ramps to a new gain.
        const std::vector<float> samples = Audio::Listen(Seconds);
        Heard heard;
        for (size_t i = 1; i < samples.size(); ++i) {
            heard.loudness = std::max(heard.loudness, samples[i]);
            if (samples[i - 1] < 0 && samples[i] >= 0) heard.frequency += 1 / Seconds;
        }
        return heard;
    }

    AudioSource& source = SceneObject::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioTest, ASoundWaitsInSilenceWhileTheGameIsSuspended) {
    Audio::OpenLoopback();
    source.Play();
    EXPECT_GT(Hear().loudness, 0.1f);
    bool suspended = true;
    Engine::Suspend([&](float) { return suspended; });
    EXPECT_LT(Hear().loudness, 0.001f);
    RunFrames(60);  // Longer than the tone.
    suspended = false;
    EXPECT_GT(Hear().loudness, 0.1f);
}

TEST_F(AudioTest, PitchVolumeMuteAndPauseAreHeard) {
    Audio::OpenLoopback();
    source.loop = true;
    source.Play();
    const Heard plain = Hear();
    EXPECT_GT(plain.loudness, 0.1f);
    EXPECT_NEAR(plain.frequency, ToneFrequency, 15);

    source.pitch = 1.5f;
    source.volume = 0.5f;
    const Heard changed = Hear();
    EXPECT_NEAR(changed.frequency, ToneFrequency * 1.5f, 15);
    EXPECT_NEAR(changed.loudness, plain.loudness / 2, 0.01f);

    source.Pause();
    EXPECT_LT(Hear().loudness, 0.001f);
    source.UnPause();
    EXPECT_GT(Hear().loudness, 0.05f);
    source.mute = true;
    source.PlayOneShot(source.clip);
    EXPECT_LT(Hear().loudness, 0.001f);
}

TEST_F(AudioTest, ALoopStartedWhileHiddenIsHeardOnceShownAndFadesWithDistance) {
    Audio::OpenLoopback();
    SceneObject::Create("Camera").Add<Camera>();
    source.loop = source.positional = true;
    source.Object().SetActive(false);
    source.Play();
    EXPECT_LT(Hear().loudness, 0.001f);

    source.Object().SetActive(true);
    const auto loudnessAt = [&](float distance) {
        source.Object().SetPosition({0, 0, distance});
        return Hear().loudness;
    };
    const float near = loudnessAt(2), middle = loudnessAt(20);
    EXPECT_GT(middle, 0.02f);
    EXPECT_LT(middle, near * 0.7f);
    EXPECT_LT(loudnessAt(50), 0.001f);
}

TEST_F(AudioTest, AOneShotSoundsOnceWithoutStartingTheSource) {
    Audio::OpenLoopback();
    source.PlayOneShot(source.clip);
    EXPECT_GT(Hear().loudness, 0.1f);
    EXPECT_FALSE(source.IsPlaying());
    Audio::Listen(0.5f);
    EXPECT_LT(Hear().loudness, 0.001f);
}

TEST_F(AudioTest, ASoundCutShortFadesOutWithoutAClick) {
    Audio::OpenLoopback();
    source.loop = true;
    const std::pair<const char*, std::function<void()>> cuts[] = {
        {"stopped", [&] { source.Stop(); }},
        {"paused", [&] { source.Pause(); }},
        {"under an advert", [] { Engine::Suspend([](float) { return true; }); }},
    };
    for (const auto& [how, cut] : cuts) {
        SCOPED_TRACE(how);
        source.Play();
        RunFrames(1);
        const std::vector<float> playing = Audio::Listen(0.1f);
        const float crest = std::ranges::max(playing);
        // Up to a moment when the wave is far from silence, where stopping dead would be heard as a click.
        float last = 0;
        for (int sample = 0; sample < 200 && last < crest * 0.8f; ++sample)
            last = Audio::Listen(1.f / Audio::LoopbackRate)[0];
        cut();
        RunFrames(1);
        const std::vector<float> after = Audio::Listen(0.05f);
        float step = std::abs(after.front() - last);
        for (size_t i = 1; i < after.size(); ++i) step = std::max(step, std::abs(after[i] - after[i - 1]));
        EXPECT_LT(step, crest * 0.1f);
        EXPECT_LT(Hear().loudness, 0.001f);
        Engine::Suspend({});
        RunFrames(1);
    }
}

TEST_F(AudioTest, WithoutADevicePlayingFollowsFrameTime) {
    source.pitch = 2;
    source.Play();
    RunSeconds(0.2f);
    source.Pause();
    RunSeconds(1);
    source.Play();
    RunFrames(1);
    EXPECT_TRUE(source.IsPlaying());
    RunSeconds(0.1f);
    EXPECT_FALSE(source.IsPlaying());

    EXPECT_FALSE(AudioClip::Load("Missing"));
    EXPECT_TRUE(WasLogged("sounds/Missing.wav"));
}

}  // namespace
