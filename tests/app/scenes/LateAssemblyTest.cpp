#include "driver/GameTest.h"
#include "menus/pause/MenuPause.h"
#include "menus/stack/NMenuManager.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionMenu.h"
#include "missions/random/MissionRecord.h"
#include "platform/core/Clock.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "profile/PlayerData.h"
#include "rewards/timers/KTTimedRewards.h"
#include "rewards/videos/KTCharacterRewards.h"
#include "rewards/wordhunt/DailyTaskManager.h"

namespace {

using LateAssemblyTest = GameTest;

/// A keeper of saved progress whose Assemble fills it after adding it, and whose creation step reads the store.
struct Keeper {
    const char* name;
    std::function<Component*()> current;
    std::function<void()> assemble;
    std::function<std::string()> stored;
};

void AssembleMissionManager() {
    const NMenuManager& menus = *NMenuManager::Manager;
    MissionManager::Assemble(*menus.m_MenuPause->missionList, *menus.missionMenu->missionList);
}

}  // namespace

TEST_F(LateAssemblyTest, AKeeperBuiltAfterTheSceneKeepsWhatIsStoredThroughAPauseAndAQuit) {
    Preferences::SetInt("BoltVidsWatched", 2);
    Preferences::SetInt("CurrentReward", 2);
    Preferences::SetString("TimeOfLastCheckReward", Clock::UtcNow().ToString());
    MissionRecord{MissionCode::PointsInTotal, 4000, 15000, 25, 2}.Save(2);
    LaunchAsRegular();
    const Keeper keepers[] = {
        {"character videos", [] { return KTCharacterRewards::Instance.Get(); }, KTCharacterRewards::Assemble,
         [] { return std::to_string(Preferences::GetInt("BoltVidsWatched")); }},
        {"timed rewards", [] { return KTTimedRewards::Instance.Get(); }, KTTimedRewards::Assemble,
         [] { return std::to_string(Preferences::GetInt("CurrentReward")); }},
        {"word hunt", [] { return DailyTaskManager::Manager.Get(); }, DailyTaskManager::Assemble,
         [] { return fmt::format("{} {}", Preferences::GetString("CurrentWord"), Preferences::GetInt("NumLetters")); }},
        {"missions", [] { return MissionManager::instance.Get(); }, AssembleMissionManager,
         [] { return PlayerData::GetMission(0) + ' ' + PlayerData::GetMission(1) + ' ' + PlayerData::GetMission(2); }},
    };
    for (const Keeper& keeper : keepers) {
        const std::string before = keeper.stored();
        keeper.current()->Object().Destroy();
        RunFrames(1);
        // Outside the scene's assembly, as a step of a later frame would build it.
        keeper.assemble();
        Play("focus off");
        Scenes::TellQuit();
        Play("focus on");
        EXPECT_EQ(keeper.stored(), before) << keeper.name;
    }
}
