/*
 * Runs the loading scenes to their end and checks the progress bar, the remote settings and the
 * choice of frame rate. RunLoader registers the loader and an empty target scene, then collects
 * the bar's fill until the target is the current scene. The tests judge those fills and the values
 * left behind.
 */
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "player/state/GameData.h"
#include "services/loader/LoadGame.h"
#include "services/loader/LoadWebGame.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace {

class LoadGameTest : public EngineTest {
protected:
    /// Goes through a loader to an empty scene; gives every fill that its bar has shown.
    static std::vector<float> RunLoader(const Scenes::Job& assemble, const std::string& next) {
        Scenes::Register("preloader", assemble);
        // The empty steps give the load some stages, so that the bar can be seen part of the way.
        Scenes::Register(next, [] {}, {[] {}, [] {}, [] {}});
        Scenes::Load("preloader");
        std::vector<float> fills;
        EXPECT_TRUE(RunUntil([&] {
            for (const Image* image : Scenes::FindAll<Image>()) {
                // Leaving out the first letter lets the name match with either a capital or a
                // small l.
                if (image->Object().name.ends_with("oadingBar")) fills.push_back(image->fillAmount);
            }
            return Scenes::CurrentName() == next;
        }));
        return fills;
    }
};

TEST_F(LoadGameTest, TheBarFillsAndTheRemoteValuesApply) {
    Files::Write(DataFolder() / "remote-config.json", R"({"MaxSpeed": 0.9})");
    const auto fills = RunLoader(LoadGame::Assemble, "main");
    EXPECT_TRUE(std::ranges::is_sorted(fills));
    EXPECT_TRUE(std::ranges::any_of(fills, [](float fill) { return fill > 0 && fill < 1; }));
    EXPECT_EQ(fills.back(), 1);
    EXPECT_EQ(RemoteConfig::GetFloat("MaxSpeed"), 0.9f);
    EXPECT_TRUE(GameData::hasDownloadedRemoteConfig);
}

TEST_F(LoadGameTest, ASilentHostDoesNotHoldUpTheGame) {
    LoopbackServer server;
    // The host takes the request but does not reply, so the loader has to give up on it. MaxSpeed
    // then stays at 0.6.
    server.Answer("/remote-config.json", {.stalls = true});
    Settings::Set("remoteConfigHost", server.Url());
    RunLoader(LoadGame::Assemble, "main");
    EXPECT_EQ(RemoteConfig::GetFloat("MaxSpeed"), 0.6f);
    EXPECT_FALSE(GameData::hasDownloadedRemoteConfig);
}

TEST_F(LoadGameTest, LittleMemoryHalvesTheFrameRate) {
    // 1000 megabytes already count as enough; 999 do not.
    for (const auto& [megabytes, rate] : {std::pair{999, 30}, {1000, 60}}) {
        LoadGame::ChooseQuality(megabytes);
        EXPECT_EQ(Time::TargetFrameRate, rate);
    }
}

TEST_F(LoadGameTest, EveryRemoteKeyIsDocumented) {
    // The path is relative, so the tests must be run from the folder that holds docs.
    const std::string guide = Files::Read("docs/settings.md").value();
    const Json defaults = LoadGame::RemoteDefaults();
    for (const std::string& key : defaults.Keys())
        EXPECT_TRUE(Strings::Contains(guide, fmt::format("`{}`", key))) << key;
}

TEST_F(LoadGameTest, TheWebLoaderTakesItsSetTime) {
    EXPECT_EQ(RunLoader(LoadWebGame::Assemble, "Demo").back(), 1);
    // The time since the start stands for the loader's own time, so nothing may run the clock
    // before it.
    EXPECT_NEAR(Time::Now(), 7, 0.25f);
}

}  // namespace
