/*
 * Plays game sounds through a real AudioManager and GameAudioController and inspects the sources
 * that result: which are playing, at what pitch and at what volume. Effects use the pool of
 * sources under the manager's object, while music has a source on the camera, outside that pool.
 * Time moves only when a test runs frames, so sounds end and streaks lapse at known moments.
 */
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "player/audio/AudioManager.h"
#include "player/audio/GameAudioController.h"
#include "support/EngineTest.h"

class Sound : public EngineTest {
protected:
    using Names = std::vector<std::string>;
    using Sounds = GameAudioController;

    Sound() {
        // The music member is initialised before this body runs, so its object exists when the
        // manager is assembled.
        music.Object().Add<Camera>();
        Assemble();
    }

    static void Assemble() {
        SceneObject& object = SceneObject::Create("Sound");
        object.Add<AudioManager>();
        object.Add<GameAudioController>();
        // Gives the new components a frame to start before a test uses them.
        RunFrames(1);
    }

    static std::vector<AudioSource*> Sources() {
        return AudioManager::Manager->Object().GetAllInChildren<AudioSource>();
    }

    /// Without the numbers of their variants.
    static Names Playing() {
        Names names;
        for (const AudioSource* source : Sources()) {
            // Cuts the name at its first 1, 2 or 3, so "Jumps2" becomes "Jumps". Without such a
            // digit find_first_of gives npos, and substr keeps the whole name.
            if (source->IsPlaying())
                names.push_back(source->clip.Name().substr(0, source->clip.Name().find_first_of("123")));
        }
        return names;
    }

    AudioSource& music = SceneObject::Create("Camera").Add<AudioSource>();
};

TEST_F(Sound, EveryClipExists) {
    EXPECT_EQ(Complaints(), Names());
}

TEST_F(Sound, AStreakOfCoinsClimbsFourteenSemitones) {
    RunSeconds(1);
    for (int coin = 0; coin < 18; ++coin) {
        Sounds::PlayCoin(true);
        // Each coin is a semitone higher, a factor of 2^(1/12). From the fifteenth coin on the
        // pitch stays at 2^(14/12), about 2.24.
        EXPECT_FLOAT_EQ(Sources()[1]->pitch, std::exp2(static_cast<float>(std::min(coin, 14)) / 12));
        RunSeconds(0.5f);
    }
    // Together with the half second that ended the loop this makes a gap of 0.9 s, longer than a
    // streak survives.
    RunSeconds(0.4f);
    Sounds::PlayCoin(true);
    EXPECT_EQ(Sources()[1]->pitch, 1);
}

TEST_F(Sound, ACoinExactlyTheResetTimeAfterTheLastStillClimbs) {
    // The clock's rounding differs from one moment to the next.
    for (const int start : {60, 61, 67, 100, 149, 600, 1327}) {
        // The starts add up, so each round meets the clock at a different moment.
        RunFrames(start);
        // At 60 frames a second, 48 frames are exactly 0.8 s and still climb to about 1.06. One
        // frame more starts again at 1.
        for (const auto& [frames, pitch] : {std::pair(48, std::exp2(1.0f / 12)), std::pair(49, 1.0f)}) {
            // Long enough to end the previous streak, so the next coin is a first one.
            RunSeconds(1);
            Sounds::PlayCoin(true);
            RunFrames(frames);
            Sounds::PlayCoin(true);
            EXPECT_FLOAT_EQ(Sources()[1]->pitch, pitch) << start << " " << frames;
        }
    }
}

TEST_F(Sound, PausedSourcesAreNotTakenOverAndAFullPoolDropsSounds) {
    Sounds::PlayGameOverTimer();
    // A second call must not start a second timer, as the single name after the resume shows.
    Sounds::PlayGameOverTimer();
    AudioManager::Manager->PauseAll();
    for (int i = 0; i < 12; ++i) {
        Sounds::PlayJump();
        RunFrames(1);
    }
    // Twelve jumps give nine sounds: the paused timer keeps its source, and the last three jumps
    // find none free.
    EXPECT_EQ(Playing(), Names(9, "Jumps"));
    RunSeconds(5);
    AudioManager::Manager->ResumeAll();
    RunSeconds(10);
    EXPECT_EQ(Playing(), Names{"GameOverTimer"});
    Sounds::StopGameOverTimer();
    EXPECT_EQ(Playing(), Names());
}

TEST_F(Sound, TheRideLoopFollowsTheRunner) {
    using enum PlayerState;
    // The steps build on each other. The repeated one checks that a loop already running is not
    // started twice, and leaving the ground ends the grind even though the state stays the same.
    const std::vector<std::tuple<bool, PlayerState, Names>> steps = {
        {true, Grinding, {"Grinds"}}, {true, Grinding, {"Grinds"}}, {false, Grinding, {}}, {false, Flying, {"Flying"}},
        {true, Running, {}},          {true, Grinding, {"Grinds"}}, {true, Dead, {}}};
    for (const auto& [onGround, state, names] : steps) {
        Sounds::PlayRiding(onGround, state);
        EXPECT_EQ(Playing(), names);
    }
    // The two landings straddle the limit: 0.99 gives the plain sound and 1 the skid.
    Sounds::PlayLand(0.99f);
    Sounds::PlayLand(1);
    Sounds::PlayChestOpening(4);
    // No such hit sound exists. Like the chest call above, it must play nothing and do no harm.
    Sounds::PlayObstacleHit(static_cast<VKObstacleDefinition::HitSound>(9));
    EXPECT_EQ(Playing(), (Names{"Lands", "SkidLands"}));
}

TEST_F(Sound, MutingOutlastsVideosFadesAndTheScene) {
    AudioManager::Manager->MuteMusic(true);
    Sounds::SetVolume(1);
    Sounds::MuteForVideo("");
    EXPECT_EQ(Sources().back()->volume, 0);
    Sounds::ResumeFromVideo("");
    EXPECT_EQ(Sources().back()->volume, 1);
    // The video's end brings back the effects only; the music was muted separately and stays so.
    EXPECT_EQ(music.volume, 0);

    // Clears the flag in memory, so that the second manager can only get true from what was
    // stored.
    AudioManager::MusicMuted = false;
    Assemble();
    EXPECT_TRUE(AudioManager::MusicMuted);
    AudioManager::Manager->UnMuteMusic();
    // Unmuting returns the music to its own level of 0.8, not to full volume.
    EXPECT_EQ(music.volume, 0.8f);
}
