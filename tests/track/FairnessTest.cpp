#include <cstdlib>
#include <filesystem>

#include "driver/GameTest.h"
#include "menus/stack/NMenuManager.h"
#include "platform/device/Engine.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "rewards/revive/MenuResurrection.h"
#include "track/Segments.h"
#include "world/run/csVeskRun.h"
#include "world/track/stCell.h"

namespace {

struct Trial {
    const VKSegmentManager::VKSegment* segment;
    float speed, lane;
    /// An empty tile before the segment, on which the runner is brought to its speed and lane.
    std::shared_ptr<QLTile> runUp = std::make_shared<QLTile>(QLTile{.Name = "Run-up"});

    std::string Describe() const { return fmt::format("{} at speed {} from x {}", segment->Name, speed, lane); }
};

/// The last pictures before a crash, for a designer to judge by. Kept only when MARIGOLD_TRACK_SHOTS names a folder.
class Camera {
public:
    static constexpr int FramesApart = 6, Kept = 8;

    Camera() {
        if (const char* folder = std::getenv("MARIGOLD_TRACK_SHOTS")) m_Folder = folder;
        if (!m_Folder.empty()) std::filesystem::create_directories(m_Folder);
    }

    void Look(int frame) {
        if (m_Folder.empty() || frame % FramesApart != 0) return;
        Engine::SaveScreenshot(Recent(frame / FramesApart % Kept));
        m_Taken = std::min(m_Taken + 1, Kept);
        m_Last = frame;
    }

    /// Keeps those taken since the trial began, named by how long before the crash each was.
    void Keep(const Trial& trial, int frame) {
        if (m_Folder.empty()) return;
        Engine::SaveScreenshot(m_Folder / fmt::format("{} 0.00s.png", Name(trial)));
        for (int back = 0; back < m_Taken; ++back) {
            const int taken = m_Last - back * FramesApart;
            std::filesystem::copy_file(
                Recent(taken / FramesApart % Kept),
                m_Folder / fmt::format("{} -{:.2f}s.png", Name(trial), (frame - taken) * Engine::FrameTime),
                std::filesystem::copy_options::overwrite_existing);
        }
        m_Taken = 0;
    }

    void Forget() { m_Taken = 0; }

private:
    std::filesystem::path Recent(int slot) const { return m_Folder / fmt::format("recent-{}.png", slot); }
    static std::string Name(const Trial& trial) {
        return fmt::format("{} {:.3f} {:+.1f}", trial.segment->Name, trial.speed, trial.lane);
    }

    std::filesystem::path m_Folder;
    int m_Taken = 0, m_Last = 0;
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

    static void ClearTheTrack() {
        GameData::TileSpawnList.clear();
        csVeskRun::Instance->DestroyAndCreate();
        GameData::TileSpawnList.clear();
    }

    /// Brings the runner back after a crash with a revive, but without the time after it in which nothing can hurt.
    void Revive() {
        NMenuManager& menus = *NMenuManager::Manager;
        if (!RunUntil([] { return GamePlayer::m_GamePlayer->m_IsInResurrectionMenu; }))
            throw std::runtime_error("No revive was offered: " + Driver::DescribeScreen());
        // The free one, which is otherwise offered only once.
        menus.GetResMenu()->ButtonTutorialOnClick();
        Play("until playerState = Running");
        GameData::IsResurrectionActive = false;
        GameData::ResurrectionTimeLeft = 0;
        ClearTheTrack();
    }

    /// Has a pilot with these reflexes run every trial. A crash ends the test, unless there is `onCrash` to hear of it:
    /// then the runner is revived and goes on with the next trial. One who sees only so far takes over on the run-up,
    /// once the segment is about to come into sight.
    void RunTrials(Reflexes reflexes, const std::function<void(const Trial&)>& onCrash = {}) {
        LaunchAsRegular();
        std::vector<Trial> trials = Trials();
        const size_t count = trials.size();
        // The last two only keep the track going.
        for (int spare = 0; spare < 2; ++spare) trials.push_back({trials.front().segment, GameConstants::MinSpeed, 0});
        NMenuManager::Manager->PlayGame();
        ClearTheTrack();

        Autopilot pilot(reflexes);
        Camera camera;
        size_t queued = 0, begun = 0;
        for (int frame = 0; begun <= count; RunFrames(1), ++frame) {
            // Smashing the tunnel blocker clears the track beyond it.
            if (queued > begun && !IsAhead(trials[begun])) queued = begun;
            while (GameData::TileSpawnList.size() < 4 && queued < trials.size()) Queue(trials[queued++]);
            const auto& tile = GameData::PlayerCurrentCell->TileDefinition;
            if (tile == trials[begun].runUp) {
                ++begun;
                camera.Forget();
            }
            const Trial& trial = trials[std::max<size_t>(begun, 1) - 1];
            Hold(trial);
            const float toSegment =
                GameData::PlayerCurrentCell->CellPosition.z + stCell::Length / 2 - GameData::PlayerPosition.z;
            const bool isInSight = toSegment < reflexes.sightSeconds * GameData::PlayerRunSpeed * stCell::Length;
            if (tile == trial.runUp && !isInSight) {
                GamePlayer::m_GamePlayer->getPlayerMovement()->m_TargetTilt = trial.lane;
            } else {
                pilot.Steer();
                camera.Look(frame);
            }
            if (Autopilot::HasCrashed() && onCrash) {
                if (begun > 0) {
                    camera.Keep(trial, frame);
                    onCrash(trial);
                }
                Revive();
                queued = begun;
                continue;
            }
            ASSERT_FALSE(Autopilot::HasCrashed())
                << trial.Describe() << ": " << Driver::State().Dump() << " z "
                << GameData::PlayerPosition.z - GameData::PlayerCurrentCell->CellPosition.z;
            ASSERT_TRUE(!GameData::IsInvincible || trial.segment->Name.ends_with("Breakthrough") || tile == trial.runUp)
                << trial.Describe();
        }
    }
};

}  // namespace

TEST_P(FairnessTest, TheAutopilotPassesEverySegmentAtBothEndsOfItsSpeedsFromEveryLane) {
    RunTrials({});
}

TEST_P(FairnessTest, APersonCanPassEverySegmentAtBothEndsOfItsSpeedsFromEveryLane) {
    std::vector<std::string> crashes;
    RunTrials(Reflexes::Human(), [&](const Trial& trial) {
        crashes.push_back(fmt::format("{}, {} into the tile, on {}", trial.Describe(),
                                      GameData::PlayerPosition.z - GameData::PlayerCurrentCell->CellPosition.z,
                                      GameData::PlayerCurrentCell->TileDefinition->Name));
    });
    EXPECT_EQ(crashes, std::vector<std::string>());
}

INSTANTIATE_TEST_SUITE_P(Worlds, FairnessTest,
                         testing::Combine(testing::ValuesIn(EnumValues<enCellTheme>()), testing::Range(0, 4)));
