/*
 * Follows the three random missions from their stored records through a run to their rewards. A
 * case saves records or raw strings before launching, since the launch reads them, then plays by
 * script and loads the records again to see what was kept, reset or replaced. Coins and XP are
 * paid when the run ends or the game quits, not at the moment of completion.
 */
#include "driver/GameTest.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionTable.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "profile/PlayerData.h"

namespace {

class RandomMissionsTest : public GameTest {
protected:
    static MissionRecord Stored(int slot) { return MissionRecord::Load(slot).value(); }
    // Being a set, it holds three entries only if the three slots hold different kinds.
    static std::set<MissionCode> StoredKinds() {
        return {Stored(0).missionType, Stored(1).missionType, Stored(2).missionType};
    }

    // The fields are the kind, the progress so far, the target, the coins and the XP. The first
    // two missions count within a single run, the third over several.
    void LaunchWithMissions() {
        MissionRecord{MissionCode::Jumps, 0, 2, 50, 3}.Save(0);
        MissionRecord{MissionCode::MetresInRun, 0, 400, 25, 2}.Save(1);
        MissionRecord{MissionCode::PointsInTotal, 0, 15000, 25, 2}.Save(2);
        LaunchAsRegular();
    }
};

}  // namespace

TEST_F(RandomMissionsTest, MissingAndMalformedRecordsAreDrawnAnewAndDiffer) {
    // One record has a field that is not a number; the other is numeric throughout but still
    // refused. The remaining slot has no record at all.
    Preferences::SetString("SetMission1", "3/1/x/4/5");
    Preferences::SetString("SetMission2", "77/0/5/5/5");
    LaunchAsRegular();
    EXPECT_EQ(StoredKinds().size(), 3u);
    Play(fmt::format("tap MissionButton\nexpect {}\nwait 1\ncheck\nkey Escape\nassert menu = MenuMain2",
                     MissionTable::Describe(Stored(2).missionType, Stored(2).targetValue)));
}

TEST_F(RandomMissionsTest, TheBestScoreCapsTheTier) {
    EXPECT_EQ(MissionTable::missionArray().size(), 95u);
    // The limits at 10000 and 30000 are tested from both sides. The step from 150 to 250 lies
    // somewhere between 10000 and 29999.
    for (const auto& [score, richest] : {std::pair{9999, 50}, {10000, 150}, {29999, 250}, {30000, 350}}) {
        PlayerData::BestScore = score;
        int most = 0;
        // Draws are random, so 200 of them make it all but certain that the richest tier turns up,
        // while a single draw above the cap fails the check.
        for (int draw = 0; draw < 200; ++draw) most = std::max(most, MissionManager::GetRandomMission().coinReward);
        EXPECT_EQ(most, richest) << score;
    }
}

TEST_F(RandomMissionsTest, AMissionCompletedInPlayIsAnnouncedReplacedAndPaidAtTheRunsEnd) {
    LaunchWithMissions();
    // The 1.2 seconds let the runner land so that the second swipe counts as a jump. The banner
    // appears at once, but the XP is still 0.
    Play("tap PLAY\nwait 0.5\nswipe up\nwait 1.2\nswipe up\nexpect Jump 2 times in a single run\nassert currentXP = 0");
    EXPECT_NE(Stored(0).missionType, MissionCode::Jumps);
    EXPECT_EQ(StoredKinds().size(), 3u);
    // Whatever was drawn in its place must not be completed too.
    MissionRecord{MissionCode::Slides, 0, 15, 25, 2}.Save(0);
    // The mission in play keeps its own copy, so it must read the record again after it was
    // replaced in storage.
    MissionManager::instance->ingameMissionObjects[0]->GetDataFromSaved();
    Play("until menu = MenuEndOfLevel\nassert currentXP = 3\nassert Coins >= 250");
    EXPECT_EQ(Stored(1).currentValue, 0);
    EXPECT_GT(Stored(2).currentValue, 0);
}

TEST_F(RandomMissionsTest, LeavingThroughPauseDropsSingleRunProgressOnly) {
    LaunchWithMissions();
    Play("tap PLAY\nuntil distance > 20\nkey Escape\nexpect Travel 400m in a single run\nwait 1\ncheck");
    // Progress is stored while the run is still going, so leaving has to clear the single-run
    // record explicitly.
    EXPECT_GT(Stored(1).currentValue, 0);
    Play("tap HomeButton");
    EXPECT_EQ(Stored(1).currentValue, 0);
    EXPECT_GT(Stored(2).currentValue, 0);
}

TEST_F(RandomMissionsTest, QuittingInTheMiddleOfARunPaysWhatWasCompleted) {
    LaunchWithMissions();
    Play("tap PLAY\nwait 0.5");
    MissionManager::instance->AddProgress(MissionCode::Jumps, 2);
    // Quitting here skips the end-of-run screen, yet the 50 coins and 3 XP of the completed
    // mission must be paid.
    Scenes::TellQuit();
    Play("assert Coins = 250\nassert currentXP = 3");
}
