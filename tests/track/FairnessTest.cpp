#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "track/Segments.h"
#include "world/run/csVeskRun.h"

namespace {

struct Trial {
    const VKSegmentManager::VKSegment* segment;
    float speed, lane;
    /// An empty tile before the segment, on which the runner is brought to its speed and lane.
    std::shared_ptr<QLTile> runUp = std::make_shared<QLTile>(QLTile{.Name = "Run-up"});
};

/// For one place of one world. All its trials are laid end to end in a single run.
class FairnessTest : public GameTest, public testing::WithParamInterface<std::tuple<enCellTheme, int>> {
protected:
    static std::vector<Trial> Trials() {
        const auto& [theme, place] = GetParam();
        const FernwayRunEnvironment& world = FernwayRunEnvironment::Of(theme);
        std::vector<Trial> trials;
        for (const SegmentListOf list : {Places[place], WaysOut[place]}) {
            for (const auto& segment : world.*list) {
                std::vector<float> bounds;
                for (size_t band = 0; band < BandsInPlay; ++band) {
                    if (!IsInBand(*segment, band)) continue;
                    bounds.push_back(band == 0 ? GameConstants::MinSpeed : VKSegmentManager::spawnSpeeds[band - 1]);
                    bounds.push_back(VKSegmentManager::spawnSpeeds[band]);
                }
                EXPECT_FALSE(bounds.empty()) << segment->Name;
                for (const float lane : {-1.5f, 0.0f, 1.5f}) {
                    for (const float speed : {bounds.at(0), bounds.back()})
                        trials.push_back({segment.get(), speed, lane});
                }
            }
        }
        return trials;
    }

    static void Queue(const Trial& trial) {
        GameData::TileSpawnList.push_back(trial.runUp);
        for (const auto& tile : trial.segment->Definitions) {
            // A real gateway would drop the trials behind it.
            GameData::TileSpawnList.push_back(std::make_shared<QLTile>(*tile));
            GameData::TileSpawnList.back()->Type = enCellType::RunA;
        }
    }

    static bool IsAhead(const Trial& trial) {
        const auto holdsRunUp = [&](const auto& cell) { return cell->TileDefinition == trial.runUp; };
        return std::ranges::count(GameData::TileSpawnList, trial.runUp) > 0 ||
               std::ranges::any_of(csVeskRun::Instance->m_cells, holdsRunUp);
    }

    static void Hold(const Trial& trial) {
        GamePlayer::m_GamePlayer->timeRunning =
            GameConstants::TimeTillMaxSpeed *
            InverseLerp(GameConstants::MinSpeed, GameConstants::MaxSpeed, trial.speed);
        VKSegmentManager::timeSinceTransition = 0;
    }
};

}  // namespace

TEST_P(FairnessTest, TheAutopilotPassesEverySegmentAtBothEndsOfItsSpeedsFromEveryLane) {
    LaunchAsRegular();
    std::vector<Trial> trials = Trials();
    const size_t count = trials.size();
    // The last two only keep the track going.
    for (int spare = 0; spare < 2; ++spare) trials.push_back({trials.front().segment, GameConstants::MinSpeed, 0});
    NMenuManager::Manager->PlayGame();
    GameData::TileSpawnList.clear();
    csVeskRun::Instance->DestroyAndCreate();

    Autopilot pilot;
    size_t queued = 0, begun = 0;
    for (GameData::TileSpawnList.clear(); begun <= count; RunFrames(1)) {
        // Smashing the tunnel blocker clears the track beyond it.
        if (queued > begun && !IsAhead(trials[begun])) queued = begun;
        while (GameData::TileSpawnList.size() < 4 && queued < trials.size()) Queue(trials[queued++]);
        const auto& tile = GameData::PlayerCurrentCell->TileDefinition;
        if (tile == trials[begun].runUp) ++begun;
        const Trial& trial = trials[std::max<size_t>(begun, 1) - 1];
        Hold(trial);
        if (tile == trial.runUp) {
            GamePlayer::m_GamePlayer->getPlayerMovement()->m_TargetTilt = trial.lane;
        } else {
            pilot.Steer();
        }
        ASSERT_FALSE(Autopilot::HasCrashed())
            << trial.segment->Name << " at speed " << trial.speed << " from x " << trial.lane << ": "
            << Driver::State().Dump() << " z "
            << GameData::PlayerPosition.z - GameData::PlayerCurrentCell->CellPosition.z;
        ASSERT_TRUE(!GameData::IsInvincible || trial.segment->Name.ends_with("Breakthrough") || tile == trial.runUp);
    }
}

INSTANTIATE_TEST_SUITE_P(Worlds, FairnessTest,
                         testing::Combine(testing::ValuesIn(EnumValues<enCellTheme>()), testing::Range(0, 4)));
