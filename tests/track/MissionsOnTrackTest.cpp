/*
 * Gives the player the highest target that the table holds for one kind of mission, then lets the
 * autopilot play until that mission is replaced.
 */
#include "driver/GameTest.h"
#include "missions/random/MissionManager.h"
#include "missions/random/MissionTable.h"
#include "platform/core/EnumNames.h"

namespace {

/// For the kinds of mission that depend on what the track offers; jumps, slides and lane changes can be made anywhere.
class MissionsOnTrackTest : public GameTest, public testing::WithParamInterface<MissionCode> {};

}  // namespace

TEST_P(MissionsOnTrackTest, TheHardestIsCompletedByPlayOnTheIslands) {
    int hardest = 0;
    for (const MissionTable::Row& row : MissionTable::missionArray()) {
        if (row.code == GetParam()) hardest = std::max(hardest, row.target);
    }
    // Saved before the launch, so that the game starts with this mission in slot 0, where the test
    // looks for it below.
    MissionRecord{GetParam(), 0, hardest, 25, 2}.Save(0);
    LaunchAsRegular();
    Play("tap PLAY");
    const MissionRecord& mission = MissionManager::instance->ingameMissionObjects[0]->Record();
    // Success is read from the record changing its kind.
    const auto isReplaced = [&] { return mission.missionType != GetParam(); };
    // Single-run kinds get half the time of the others.
    const float seconds = MissionTable::IsSingleRun(GetParam()) ? 300 : 600;
    EXPECT_TRUE(Autopilot().Play(seconds, isReplaced));
    EXPECT_TRUE(isReplaced()) << EnumName(GetParam()) << ": " << mission.currentValue << " of " << hardest;
    Play("assert theme = Islands");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MissionsOnTrackTest,
                         testing::Values(MissionCode::CoinsInRun, MissionCode::PointsInRun, MissionCode::MetresInRun,
                                         MissionCode::Magnets, MissionCode::Springs));
