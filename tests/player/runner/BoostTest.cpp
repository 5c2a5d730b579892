/*
 * Puts the runner through the super boost, portals, glides, the death rocket and the helicopter,
 * and checks how each begins, ends and leaves the run behind. Most tests start a boost through the
 * game's own state, let frames pass and then read the runner's state, height and speed. GlideFor
 * and NewCoinLine work as a pair to record the lanes of the coin lines laid during a glide, one
 * glide after another.
 */
#include <optional>
#include <set>

#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scenes.h"
#include "player/RunnerTest.h"
#include "player/props/BoostHelicopter.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLTile.h"
#include "world/pickups/PortalClass.h"
#include "world/track/stCell.h"

class Boosts : public RunnerTest {
protected:
    /// Glides until it has laid so many lines of coins, and gives their lanes; a tunnel ahead then ends the glide.
    std::vector<float> GlideFor(size_t lines) {
        Runner().ApplyJumpForce(false, 2);
        Runner().StartRoutine(Runner().OpenGlider());
        std::vector<float> lanes;
        // The condition is asked once a frame, which NewCoinLine needs to tell new coins from old.
        // A fatal assertion can't be used here because the method returns a value, so callers
        // check the size themselves.
        EXPECT_TRUE(RunUntil([&] {
            if (const auto lane = NewCoinLine()) lanes.push_back(*lane);
            return lanes.size() == lines;
        }));
        // Passes the next cell off as a tunnel for a single frame, which is enough to end the
        // glide, and then gives it back its own sub-theme so that the track ahead is unchanged.
        stCell& next = *GameData::PlayerCurrentCell->GetNextCell();
        const auto subTheme = std::exchange(next.cellSubTheme, enCellSubTheme::Tunnel);
        RunFrames(1);
        next.cellSubTheme = subTheme;
        EXPECT_EQ(State(), PlayerState::Running);
        return lanes;
    }

    /// Each line is a pair of coins, new in the frame that lays it.
    std::optional<float> NewCoinLine() {
        // A line lies up to three cells ahead, further than the chain may reach; then it is not laid.
        if (!GameData::PlayerCurrentCell->GetCellAfterNext()->GetNextCell()) {
            GameData::TileSpawnList.push_back(QLTile::StraightEmpty);
            World().CreateNewCellsIfNeeded(true);
        }
        std::set<const Coin*> flying;
        for (const auto& cell : World().m_cells) {
            for (const auto& coin : cell->m_FlyingCoins) {
                // Coins that are gone leave null entries in the cells.
                if (coin) flying.insert(coin);
            }
        }
        // One coin stands for its whole line, as both of a pair are new at once and share a lane.
        // Two lines laid in the same frame would be reported as one.
        const auto fresh = std::ranges::find_if(flying, [&](const Coin* coin) { return !m_Flying.contains(coin); });
        const auto lane = fresh == flying.end() ? std::nullopt : std::optional((*fresh)->Position.x);
        // The new set replaces the old one even when nothing is fresh, so coins that have vanished
        // are forgotten.
        m_Flying = std::move(flying);
        return lane;
    }

    /// Steers into the lane of the nearest flying coin ahead.
    void ChaseFlyingCoins() const {
        const Vec3 runner = GameData::PlayerPosition;
        for (const auto& coin : World().m_CoinManager->Coins) {
            // The first coin that is not behind the runner is taken as the nearest, which relies
            // on the list being in order of z.
            if (coin->Position.z < runner.z) continue;
            // Sets the sideways goal directly instead of swiping, since coins also lie between the
            // lanes, where a swipe doesn't lead.
            Movement().m_TargetTilt = coin->Position.x;
            break;
        }
    }

private:
    // Kept from one glide to the next, so that coins left over from the last glide are not counted
    // as a new line.
    std::set<const Coin*> m_Flying;
};

TEST_F(Boosts, TheSuperBoostRushesThroughObstaclesAndSetsTheScore) {
    Lay({{AVOID11}}, {{0, 0.5f, 10}});
    GameData::IsSuperBoosting = true;
    RunSeconds(2);
    EXPECT_EQ(State(), PlayerState::SuperBoost);
    EXPECT_GT(GameData::PlayerRunSpeed, 5);
    // The five seconds of the pause must not count: the boost time still reads about 2 afterwards.
    Play("key Escape\nwait 5\ntap ResumeButton\nuntil gameState = Playing");
    EXPECT_NEAR(GameData::SuperBoostTime, 2, 0.1f);

    Play("until playerState = Running");
    EXPECT_NEAR(GameData::ScoreThisRun, 2500, 1);
    EXPECT_TRUE(World().IsInvincible);
    // The runner stays invincible when the boost ends, but for no longer than these 1.6 s.
    RunSeconds(1.6f);
    EXPECT_FALSE(World().IsInvincible);
    EXPECT_EQ(Complaints(), std::vector<std::string>());
}

TEST_F(Boosts, LeavingTheRunDropsItsBoosts) {
    GameData::IsSuperBoosting = GameData::IsScoreBoosting = true;
    RunSeconds(1);
    Restart();
    EXPECT_FALSE(World().IsInvincible || GameData::IsScoreBoosting);
    EXPECT_EQ(GameData::SuperBoostTime, 0);
    // Five seconds of plain running score well under 500, so the 2500 of a boost that had survived
    // the restart would show.
    RunSeconds(5);
    EXPECT_LT(GameData::ScoreThisRun, 500);
}

TEST_F(Boosts, APortalLeadsToAnotherWorldWithoutAFalseCrash) {
    RunSeconds(5);
    Lay({});
    World().portal->SetType(PortalType::Arctic);
    World().portal->PlaceAt(GameData::PlayerCurrentCell->GetNextCell()->CellPosition);
    Play("until theme = Arctic");
    // The camera has to make the leap to the new world together with the runner instead of
    // trailing after it.
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), GameData::PlayerPosition), 6);
    EXPECT_LT(GameData::PlayerPosition.z, 25);
    EXPECT_TRUE(World().IsInvincible);
    RunSeconds(2);
    EXPECT_FALSE(World().IsInvincible);
    EXPECT_TRUE(Shows("Running_Run"));
}

TEST_F(Boosts, RebasingTheTrackIsNotTakenForALeap) {
    // The rebase comes a little past the first cell's end, and puts the obstacle between the old place and the new.
    for (const auto& cell : World().m_cells) cell->Relocate(cell->CellPosition + Vec3(0, 0, 24975));
    RunFrames(2);
    Lay({{AVOID1, 0, 10}});
    while (GameData::PlayerPosition.z > 100) Engine::RunFrame(0.05f);
    // Running only ever raises z, so the loop above can end only through the rebase. The camera
    // must have been shifted along with the runner.
    EXPECT_LT(glm::distance(Camera::Main()->Object().Position(), GameData::PlayerPosition), 6);
    // These are the first steps after the shift. A collision sweep from the old place to the new
    // one would pass through the obstacle and kill the runner here.
    Engine::RunFrame(0.05f);
    Engine::RunFrame(0.05f);
    EXPECT_FALSE(IsDead());
    // The obstacle must still be deadly when it is really reached, or the check before it would
    // prove nothing.
    EXPECT_TRUE(RunUntil(IsDead, 2));
}

TEST_F(Boosts, AGlideHoversLaysCoinsAndComesDown) {
    RunSeconds(3);
    Runner().ApplyJumpForce(false, 2);
    Runner().StartRoutine(Runner().OpenGlider());
    RunSeconds(1);
    const float height = Place().y;
    EXPECT_GT(height, 4);
    EXPECT_TRUE(Shows("Char_Flying") && Runner().PlayerTransform->Find("Glider"));
    // The comma steers towards the coins in every frame before the state is looked at. The glide
    // must not end within these 4.4 s, which come on top of the second already flown.
    EXPECT_FALSE(RunUntil([&] { return ChaseFlyingCoins(), State() != PlayerState::Flying; }, 4.4f));
    // Compared exactly, because a glide holds its height without any bobbing.
    EXPECT_EQ(Place().y, height);
    EXPECT_NEAR(GameData::PlayerRunSpeed, GameData::PlayerSpawnSpeed * 2.5f, 0.001f);
    EXPECT_GT(GameData::CoinsCollectedOnRun, 20);

    RunSeconds(2);
    EXPECT_EQ(State(), PlayerState::Running);
    EXPECT_NEAR(Place().y, 0, 0.01f);
    EXPECT_TRUE(Shows("Running_Run"));
    EXPECT_FALSE(Runner().PlayerTransform->Find("Glider"));
    EXPECT_TRUE(PlayerData::Glided);
}

TEST_F(Boosts, AGlideEndsAtOnceBeforeATunnel) {
    Runner().ApplyJumpForce(false, 2);
    Runner().StartRoutine(Runner().OpenGlider());
    RunSeconds(1);
    GameData::PlayerCurrentCell->GetNextCell()->cellSubTheme = enCellSubTheme::Tunnel;
    RunFrames(1);
    EXPECT_EQ(State(), PlayerState::Running);
    RunSeconds(4);
    // The flight tiles outlast the glide that was cut short and are switched off later.
    EXPECT_TRUE(GameData::SpawnFlightTiles2);
    RunSeconds(15);
    EXPECT_FALSE(GameData::SpawnFlightTiles2);
    // The glide's own end must not come a second time once its full time has passed.
    EXPECT_EQ(CountLogged("STOP FLY"), 1);
}

TEST_F(Boosts, ANewGlideTakesTheCoinWeaveUpWhereTheLastOneLeftItUnlessThatWasOneStepAcross) {
    GameData::GliderPower = 0;
    RunSeconds(3);
    // Four lines in the centre lane, and the next one would begin to cross.
    EXPECT_EQ(GlideFor(4), std::vector<float>(4, 0));
    RunSeconds(6);
    const auto second = GlideFor(9);
    // Ends the test if the glide came up short, as the eighth line is read next.
    ASSERT_EQ(second.size(), 9u);
    // The weave may go to either side. The eighth line is the first one off the centre, and its
    // sign sets what is expected from here on.
    const float side = second[7] > 0 ? 1 : -1;
    // Lanes are 1.5 apart and each line moves by 0.5, so a crossing goes 0, 0.5, 1, 1.5. This
    // glide stops at 1.
    EXPECT_EQ(second, (std::vector<float>{0, 0, 0, 0, 0, 0, 0, 0.5f * side, side}));
    // Stopped two thirds of the way across.
    RunSeconds(6);
    const float across = 1.5f * side;
    // Goes on from 1 to the lane at 1.5, stays there for five lines and takes one step back to 1.
    EXPECT_EQ(GlideFor(7), (std::vector<float>{side, across, across, across, across, across, side}));
    // Stopped one step across: the next glide starts afresh in a lane, and holds it for five lines.
    RunSeconds(6);
    const auto fourth = GlideFor(6);
    ASSERT_EQ(fourth.size(), 6u);
    const float lane = fourth[0];
    EXPECT_TRUE(lane == -1.5f || lane == 0 || lane == 1.5f) << lane;
    EXPECT_EQ(std::vector(fourth.begin(), fourth.begin() + 5), std::vector<float>(5, lane));
    // The sixth line starts to cross, to whichever side.
    EXPECT_EQ(std::abs(fourth[5] - lane), 0.5f);
}

TEST_F(Boosts, AGlideThatACrashCutsShortIsStillCountedAndClosed) {
    // Both flags must start out unset, or finding them set at the end would say nothing.
    ASSERT_FALSE(PlayerData::Glided || PlayerData::BeenOnHill);
    GameData::GliderPower = 0;
    RunSeconds(3);
    Runner().ApplyJumpForce(false, 2);
    Runner().StartRoutine(Runner().OpenGlider());
    RunSeconds(1);
    Runner().KillPlayer(false, nullptr, false);
    Revive();
    RunSeconds(4);
    EXPECT_TRUE(PlayerData::Glided && PlayerData::BeenOnHill);
    EXPECT_EQ(State(), PlayerState::Running);
}

TEST_F(Boosts, TheDeathRocketClearsTheWayAheadInTheTutorialToo) {
    PlayerData::CompletedFirstTutorial = false;
    GameData::ShouldDeathRocket = true;
    Lay({{AVOID1}});
    EXPECT_TRUE(RunTo(5));
    EXPECT_EQ(State(), PlayerState::DeathRocket);
    // The cell that held the blocker's neighbour ahead must now be a plain empty straight.
    EXPECT_EQ(GameData::PlayerCurrentCell->GetNextCell()->TileDefinition->Name, QLTile::StraightEmpty->Name);
}

TEST_F(Boosts, TheDeathRocketCarriesACrashedRunnerOnAndThenOffersARevive) {
    GameData::ShouldDeathRocket = true;
    Lay({{AVOID1}});
    EXPECT_TRUE(RunTo(5));
    EXPECT_EQ(State(), PlayerState::DeathRocket);
    RunSeconds(10);
    EXPECT_GT(Place().y, 0.5f);
    EXPECT_NEAR(GameData::PlayerRunSpeed, 1.55f, 0.05f);
    EXPECT_FALSE(World().m_CoinManager->Coins.empty());

    // The ride ends in the death that the rocket had put off, with the runner back on the ground.
    Play("until playerState = Dead");
    EXPECT_NEAR(Place().y, 0, 0.01f);
    Revive();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Running_Run"));
    // The board must still hang under the runner after the revive, ready for the next shield.
    EXPECT_TRUE(Runner().m_PlayerHoverBoard->IsWithin(*Runner().PlayerTransform));
}

TEST_F(Boosts, TheHelicopterLiftsTheRunnerAndLetsGo) {
    const auto flyUntil = [&](PlayerState state, float seconds) {
        return RunUntil(
            [&] {
                // Steps the helicopter before looking at the state, so the ride moves on by one
                // frame's time with each check.
                Runner().boostHelicopter->OnUpdate(GameData::PlayerPosition, Time::Delta(), Runner().currentPlayerState,
                                                   *Runner().getPlayerAnim());
                return State() == state;
            },
            seconds);
    };
    EXPECT_TRUE(flyUntil(PlayerState::BoostHelicopter, 2));
    // The ride must last for these 16.5 s and end within the one second allowed further down.
    EXPECT_FALSE(flyUntil(PlayerState::Running, 16.5f));
    EXPECT_GT(Place().y, 5);
    EXPECT_EQ(Scenes::FindObject("Helicopter")->Position(), GameData::PlayerPosition);
    EXPECT_TRUE(flyUntil(PlayerState::Running, 1));
    RunSeconds(2);
    EXPECT_NEAR(Place().y, 0, 0.01f);
}
