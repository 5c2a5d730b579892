#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "missions/screens/MenuMissions.h"
#include "missions/tiered/FernwayRunMission.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "profile/PlayerData.h"

namespace {

using StarMissionsTest = GameTest;

constexpr int JumpsInOneRun = 3;

}  // namespace

TEST_F(StarMissionsTest, TheTablesAndTheirTexts) {
    LaunchAsRegular();
    const auto& missions = Mission::OneStarMissions();
    ASSERT_EQ(missions.size(), 39u);
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(missions[4]), "Score 10,000 points in one run.");
    EXPECT_EQ(Mission::GenerateDescriptionFromMission(missions[8]), "Use 5 Boards(s).");
    ASSERT_EQ(Mission::Ranks().size(), 99u);
    EXPECT_EQ(Mission::Ranks()[34].Reward, Mission::RankRewards::Multiplier);
    EXPECT_EQ(Mission::Ranks()[35].Reward, Mission::RankRewards::MysteryBox);
    EXPECT_EQ(Mission::Ranks()[98].CoinReward, 9999);
}

TEST_F(StarMissionsTest, StarsLeftOverFromARankCountIntoTheNextAndTheSlotMovesOn) {
    PlayerData::SetIntSecure("CurrentMissionA", JumpsInOneRun);
    PlayerData::SetIntSecure("TimesCompletedMMission 27", 2);
    PlayerData::SetIntSecure("StarsInRank", 2);
    LaunchAsRegular();
    Mission::UpdateCurrentMissionSet();
    const Mission& jumps = Mission::OneStarMissions()[JumpsInOneRun];

    Mission::AddProgressToMissions(MissionType::Jumps, 74);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(jumps.Progress(), 0);
    Mission::AddProgressToMissions(MissionType::Jumps, 80);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(jumps.Progress(), 75);

    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("StarsInRank"), 2);
    EXPECT_EQ(PlayerData::Coins, 400);
    EXPECT_NE(Mission::CurrentMissionA, JumpsInOneRun);
    EXPECT_EQ(jumps.Goal(), 100);
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveA New Power Is Rising"));
}

TEST_F(StarMissionsTest, StoredRanksTiersAndSlotsOutsideTheirTablesDoNoHarm) {
    PlayerData::SetIntSecure("CurrentRank", 500);
    PlayerData::SetIntSecure("TimesCompletedMMission 27", -3);
    PlayerData::SetIntSecure("CurrentMissionA", -1);
    LaunchAsRegular();
    NMenuManager::Manager->PushMenu(Scenes::Find<MenuMissions>());
    Play("expect LEGEND\nexpect MORE SOON\ntap Skip0");
    EXPECT_EQ(Mission::OneStarMissions()[JumpsInOneRun].Goal(), 25);
}

TEST_F(StarMissionsTest, ASkipChecksItsPriceAndBringsANewMission) {
    LaunchAsRegular();
    NMenuManager::Manager->PushMenu(Scenes::Find<MenuMissions>());
    Play(
        "expect Collect 300 coins in one run.\nwait 2\ncheck\ntap Skip2\nexpect for 2500 Coins?\ntap yesBtn\n"
        "expect NOT ENOUGH COINS\ntap okayBtn\ngive Coins 2500\ntap Skip2\ntap yesBtn\nassert Coins = 0\n"
        "absent Collect 300 coins in one run.\ntap BackButton\nassert menu = MenuMain2");
    EXPECT_EQ(Mission::StarsInRank, 1);
}

TEST_F(StarMissionsTest, TheEndOfRunScreenShowsTheSlotsAndLeadsToTheTally) {
    LaunchAsRegular();
    Play("tap PLAY\nuntil menu = MenuEndOfLevel");
    NMenuManager::Manager->DisplayMissionCompleteMenu(false);
    Play(
        "expect Change Lanes 2 Time(s) in one run.\nwait 3\ncheck\ntap CONTINUE\nwait 1\nassert menu != "
        "MenuMissionsComplete");
}

TEST_F(StarMissionsTest, AchievementsCompleteAtTheirGoalAndOneRunOnesStartOver) {
    const auto& all = Achievements::AchievementsArray();
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434);
    EXPECT_FALSE(all[7].IsComplete());
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveBest Since Day One"));

    Achievements::AddProgressToSpecificAchievements(5, 29.5f);
    Achievements::AddProgressToAchievements(AchievementType::Crash, 3);
    Achievements::ResetOneRunAchievements();
    Achievements::SaveAll();
    Achievements::LoadAll();
    EXPECT_EQ(all[5].Progress(), 0);
    EXPECT_EQ(all[8].Progress(), 434);
    EXPECT_EQ(all[11].Progress(), 3);
}

TEST_F(StarMissionsTest, ATieredMissionPaysEachTierOnceAndRestoresItsPlace) {
    LaunchAsRegular();
    FernwayRunMission mission{
        .MissionID = 7,
        .MissionTiers = {{.RewardAmount = 50}, {.RewardAmount = 2, .MissionReward = FWMissionReward::Gems}}};
    for (int claim = 0; claim < 3; ++claim) mission.CollectReward(true);
    mission.SaveMissionState();
    EXPECT_EQ(Preferences::GetInt("7CurrentTier"), 2);

    mission.Reset();
    Preferences::SetInt("7CurrentTier", 40);
    mission.LoadMissionState();
    EXPECT_EQ(mission.CurrentTier, 2);
    Play("assert Coins = 250\nassert Gems = 2");
}
