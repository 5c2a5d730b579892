#pragma once

#include "driver/GameTest.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "world/obstacles/VKObstacleType.h"
#include "world/pickups/PowerUpType.h"
#include "world/run/csVeskRun.h"

/// A run of the real game on an empty track, on which a test lays its own course. A course lies on the cell after the
/// runner's, and its places are relative to that cell's centre.
class RunnerTest : public GameTest {
protected:
    using enum VKObstacleType;
    using Direction = Swipe::SwipeDirection;

    struct Piece {
        VKObstacleType type;
        float x = 0, z = 0, y = 0;
    };

    static constexpr float Lane = PlayerMovement::LaneWidth;

    /// Launches the game and starts a run, with the intro shot over.
    void SetUp() override;
    void LaunchOnOpenTrack();
    static void StartRun();
    /// Drops the run from the pause menu, also after a crash.
    void GoHome();
    void Restart();
    static void RunAtTopSpeed();

    void Lay(const std::vector<Piece>& pieces, const std::vector<Vec3>& coins = {});
    /// Lays the power-up in the runner's way and runs through it.
    void PickUp(PowerUpType type);
    void RaiseShield();
    /// Runs until the runner has reached this z of the course or has crashed; false for a crash.
    bool RunTo(float z, const std::function<void()>& eachFrame = {});
    /// How high the runner gets on the way there.
    float PeakUntil(float z);
    /// Runs until the revive is offered, takes it and waits for it.
    void Revive();
    static void Go(Direction direction);

    static GamePlayer& Runner() { return *GamePlayer::m_GamePlayer; }
    static PlayerMovement& Movement() { return *Runner().getPlayerMovement(); }
    static csVeskRun& World() { return *csVeskRun::Instance; }
    static PlayerState State() { return Runner().currentPlayerState; }
    static bool IsDead() { return State() == PlayerState::Dead; }
    static bool Shows(std::string_view clip);
    /// On the course.
    Vec3 Place() const { return GameData::PlayerPosition - m_CourseCentre; }
    /// The analytics so far, a line for each event.
    std::string Events() const;

private:
    Vec3 m_CourseCentre;
};
