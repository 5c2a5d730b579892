/*
 * Covers the star missions with their ranks, the achievements and the tiered missions. Progress is
 * added through static calls, as a run would do it, and an end-of-run reset then drops what was
 * not completed in one go. Stars from completed or skipped missions fill a rank, whose reward is
 * paid as the rank moves on. Stored values are written before the launch, so that they are what
 * the game loads, and the mission screens are then driven by script.
 */
#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "missions/screens/MenuMissions.h"
#include "missions/tiered/FernwayRunMission.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "profile/PlayerData.h"

namespace {

using StarMissionsTest = GameTest;

// Serves both as the index into OneStarMissions and as the value stored in CurrentMissionA to put
// that mission into the first slot.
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
    // The goal depends on this count of completions: 25 at none, 75 at 2 and 100 at 3. The case
    // therefore starts with a goal of 75.
    PlayerData::SetIntSecure("TimesCompletedMMission 27", 2);
    PlayerData::SetIntSecure("StarsInRank", 2);
    LaunchAsRegular();
    Mission::UpdateCurrentMissionSet();
    const Mission& jumps = Mission::OneStarMissions()[JumpsInOneRun];

    // With 74 the run ends one short and the reset takes all of it. With 80 the progress is held
    // at the goal of 75, and being complete it survives the reset.
    Mission::AddProgressToMissions(MissionType::Jumps, 74);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(jumps.Progress(), 0);
    Mission::AddProgressToMissions(MissionType::Jumps, 80);
    Mission::ResetOneRunMissions();
    EXPECT_EQ(jumps.Progress(), 75);

    // Only this call turns the completed mission into stars. The rank goes from 0 to 1 and there
    // are again 2 stars, the part the old rank did not need; the slot gets another mission and the
    // goal rises to 100.
    Mission::UpdateCurrentMissionSet();
    EXPECT_EQ(PlayerData::GetIntSecure("CurrentRank"), 1);
    EXPECT_EQ(PlayerData::GetIntSecure("StarsInRank"), 2);
    EXPECT_EQ(PlayerData::Coins, 400);
    EXPECT_NE(Mission::CurrentMissionA, JumpsInOneRun);
    EXPECT_EQ(jumps.Goal(), 100);
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveA New Power Is Rising"));
}

TEST_F(StarMissionsTest, StoredRanksTiersAndSlotsOutsideTheirTablesDoNoHarm) {
    // 500 lies far beyond the 99 ranks and shows as the top one. A count of -3 is treated like 0,
    // which gives the first goal of 25.
    PlayerData::SetIntSecure("CurrentRank", 500);
    PlayerData::SetIntSecure("TimesCompletedMMission 27", -3);
    PlayerData::SetIntSecure("CurrentMissionA", -1);
    LaunchAsRegular();
    NMenuManager::Manager->PushMenu(Scenes::Find<MenuMissions>());
    // With no further rank to reach the screen says so, and a tap on Skip0 must do no harm.
    Play("expect LEGEND\nexpect MORE SOON\ntap Skip0");
    EXPECT_EQ(Mission::OneStarMissions()[JumpsInOneRun].Goal(), 25);
}

TEST_F(StarMissionsTest, ASkipChecksItsPriceAndBringsANewMission) {
    LaunchAsRegular();
    NMenuManager::Manager->PushMenu(Scenes::Find<MenuMissions>());
    // The price is tested from both sides: too few coins bring a refusal, and exactly 2500 pay for
    // the skip and leave 0.
    Play(
        "expect Collect 300 coins in one run.\nwait 2\ncheck\ntap Skip2\nexpect for 2500 Coins?\ntap yesBtn\n"
        "expect NOT ENOUGH COINS\ntap okayBtn\ngive Coins 2500\ntap Skip2\ntap yesBtn\nassert Coins = 0\n"
        "absent Collect 300 coins in one run.\ntap BackButton\nassert menu = MenuMain2");
    // A skipped mission earns its star just like a completed one.
    EXPECT_EQ(Mission::StarsInRank, 1);
}

TEST_F(StarMissionsTest, TheScreenStandsForTheAwardsAndItsBarStartsFromTheRankBeforeASkip) {
    // Three stars leave this rank one short, so the single skip further down completes it.
    PlayerData::SetIntSecure("CurrentRank", 3);
    PlayerData::SetIntSecure("StarsInRank", 3);
    LaunchAsRegular();
    MenuMissions& screen = *Scenes::Find<MenuMissions>();
    const Layout layout(screen.Object());
    Button& awards = layout.Get<Button>("Awards");
    Image& iconSlot = layout.Get<Image>("MissionTabs0/IconSlot");
    // The notification and the icon are first put into a state the screen should not have, so that
    // the checks show that pushing it sets them and does not merely find them right.
    layout.Object("Notification").SetActive(true);
    iconSlot.sprite = "gem";
    NMenuManager::Manager->PushMenu(&screen);
    Play("expect ROOKIE\nwait 1\ncheck");
    // The awards button is disabled while this screen is open and must work again once another
    // screen has replaced it.
    EXPECT_FALSE(awards.interactable);
    EXPECT_FALSE(layout.Object("Notification").IsActiveSelf());
    EXPECT_EQ(iconSlot.sprite, Sprite("disc"));

    // Its last star moves the rank on to 4, whose badges are JOGGER's; the bar still shows 3's.
    Play("give Coins 10000\ntap Skip1\ntap yesBtn\nassert Coins < 10000\nwait 1");
    EXPECT_EQ(Mission::CurrentRank, 4);
    Play("expect ROOKIE\ntap Characters\nuntil menu = MenuCharacterSelect");
    EXPECT_TRUE(awards.interactable);
}

TEST_F(StarMissionsTest, TheEndOfRunScreenShowsTheSlotsAndLeadsToTheTally) {
    LaunchAsRegular();
    // No input follows PLAY: the run is left to end by itself.
    Play("tap PLAY\nuntil menu = MenuEndOfLevel");
    NMenuManager::Manager->DisplayMissionCompleteMenu(false);
    Play(
        "expect Change Lanes 2 Time(s) in one run.\nwait 3\ncheck\ntap CONTINUE\nwait 1\nassert menu != "
        "MenuMissionsComplete");
}

TEST_F(StarMissionsTest, AchievementsCompleteAtTheirGoalAndOneRunOnesStartOver) {
    // A reference to the live table, so the checks after LoadAll see the reloaded values.
    const auto& all = Achievements::AchievementsArray();
    // The same amount goes to several achievements: it completes one and leaves entry 7 open.
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins, 434);
    EXPECT_FALSE(all[7].IsComplete());
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedAchieveBest Since Day One"));

    Achievements::AddProgressToSpecificAchievements(5, 29.5f);
    Achievements::AddProgressToAchievements(AchievementType::Crash, 3);
    // The reset comes before saving, so the 0 of the one-run entry 5 is what gets stored and
    // loaded, while the crashes and the coins keep their progress.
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
    // There are two tiers but three claims. The first pays 50 coins, the second 2 gems, and the
    // third finds no tier left and must pay nothing.
    for (int claim = 0; claim < 3; ++claim) mission.CollectReward(true);
    mission.SaveMissionState();
    EXPECT_EQ(Preferences::GetInt("7CurrentTier"), 2);

    mission.Reset();
    // A stored place of 40 is brought back to 2, the number of tiers, which stands for all tiers
    // claimed.
    Preferences::SetInt("7CurrentTier", 40);
    mission.LoadMissionState();
    EXPECT_EQ(mission.CurrentTier, 2);
    Play("assert Coins = 250\nassert Gems = 2");
}
