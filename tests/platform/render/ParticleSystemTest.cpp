/*
 * Runs particle effects described by small JSON snippets and checks how many sprites are alive,
 * where they are and how they look. The fixture sends effect lookups to the test's data folder,
 * writes the snippet there as Sample and adds a system that plays it, after which each timed test
 * steps the engine.
 */
#include <fstream>

#include "platform/render/ParticleSystem.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/Resources.h"
#include "support/EngineTest.h"

namespace {

class ParticleSystemTest : public EngineTest {
protected:
    ParticleSystem& Make(std::string_view emitters) const {
        Resources::Redirect("data/effects", DataFolder());
        // The stream is a temporary, so the file is flushed and closed when this statement ends,
        // before the component that needs it is added. Doubled braces are fmt's way to print
        // single ones.
        std::ofstream(DataFolder() / "Sample.json") << fmt::format(R"({{"emitters": [{}]}})", emitters);
        return SceneObject::Create("Effect").Add<ParticleSystem>("Sample");
    }
};

TEST_F(ParticleSystemTest, ABurstEndsByItselfAndReplaysWhenShownAgain) {
    ParticleSystem& system = Make(R"({"burst": 5, "life": 0.5}, {"delay": 0.2, "burst": 2, "life": 0.5})");
    for (int showing = 0; showing < 2; ++showing) {
        // The first burst lives from 0 to 0.5 s, the second from 0.2 to 0.7 s. The looks at 0.1,
        // 0.3 and 0.8 s therefore find 5 sprites, 5 + 2, and none.
        RunSeconds(0.1f);
        EXPECT_EQ(system.Sprites().size(), 5U);
        RunSeconds(0.2f);
        EXPECT_EQ(system.Sprites().size(), 7U);
        RunSeconds(0.5f);
        EXPECT_FALSE(system.IsPlaying());
        system.Object().SetActive(false);
        system.Object().SetActive(true);
    }
}

TEST_F(ParticleSystemTest, ALoopKeepsItsRateUntilItIsStopped) {
    ParticleSystem& system = Make(R"({"loop": true, "rate": 100, "life": 0.5})");
    system.startColour = Colour::Red;
    RunSeconds(3);
    // At 100 a second, each living 0.5 s, about 50 are alive at once. A quarter second after the
    // stop the older half has died, and after 0.55 s all have.
    EXPECT_NEAR(system.Sprites().size(), 50, 2);
    EXPECT_EQ(system.Sprites().front().colour, Colour::Red);
    system.Stop();
    RunSeconds(0.25f);
    EXPECT_NEAR(system.Sprites().size(), 25, 2);
    RunSeconds(0.3f);
    EXPECT_FALSE(system.IsPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyInTheirOwnSpace) {
    ParticleSystem& system = Make(R"({"burst": 1, "life": 9, "velocity": [0, 0, 2], "gravity": 4},
                                     {"burst": 1, "life": 9, "velocity": [0, 0, 2], "space": "Local"},
                                     {"burst": 1, "life": 9, "velocity": [0, 0, 2], "space": "Follow", "drag": 20})");
    RunFrames(60);
    system.Object().SetPosition({0, 10, 0});
    system.Object().SetEulerAngles({0, 90, 0});
    // After one second the first has gone 2 forward and fallen ½·4·1² = 2, and ignores the later
    // move. The second is carried and turned with the object, so 2 ahead becomes 2 along x. The
    // third takes the new position but not the turn, and drag halts it after 2 / 20 = 0.1.
    const std::array<Vec3, 3> expected{{{0, -2, 2}, {2, 10, 0}, {0, 10, 0.1f}}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_LT(glm::distance(system.Sprites().at(i).position, expected[i]), 0.01f) << i;
    }
}

TEST_F(ParticleSystemTest, EveryShippedEffectLoadsAndABrokenOneIsReported) {
    for (const auto& file : std::filesystem::directory_iterator(Resources::SourcePath("data/effects"))) {
        EXPECT_FALSE(Effect::Load(file.path().stem()).emitters.empty()) << file;
    }
    Make(R"({"sprite": "Teapot", "burst": 1})");
    EXPECT_TRUE(WasLogged("Teapot"));
}

}  // namespace
