/*
 * Runs the two kinds of flight, the glide and the death rocket, as routines that wait in play time
 * and give up when the run ends. A glide opens in OpenGlider and is counted down by StopFlying or
 * cut short by StopFlyingNow, and both of these close it through EndGlide. A rocket climbs, flies,
 * stalls and falls, and ends in the Dead state with an offer to revive. CreateCoinRings lays lines
 * of coins ahead of either flight, and the weave across the lanes lives in xPos and
 * thiscoinspawnindex, which carry over from one flight to the next.
 */
#include <span>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "player/animation/PlayerAnimation.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/runner/PlayerMovement.h"
#include "player/state/GameData.h"
#include "player/state/PlaySeconds.h"
#include "player/state/Progress.h"
#include "player/state/RunLookups.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "world/coins/Coin.h"
#include "world/coins/CoinCurveGenerator.h"
#include "world/coins/GameCoinManager.h"
#include "world/track/stCell.h"

namespace {

constexpr float GliderUnfoldSeconds = 0.1f, GliderSnapSeconds = 0.2f;
/// The end of a glide lays no coins, as they could not be reached.
constexpr float CoinlessSeconds = 1.8f;
constexpr float GlideTailSeconds = 3, NoFlightSeconds = 15;

constexpr float CoinLineInterval = 0.125f;
constexpr int CoinsPerLine = 2;
const Vec3 GlideCoinOffset{0, 0.4f, 40}, RocketCoinOffset{0, 0.5f, 50};

/// After four lines in one lane, the next three cross to a neighbouring one, a third of the way at a time. A step
/// leaves a line where the last one was when it does not list that place.
struct CoinLineStep {
    float from, to;
};
constexpr int FirstCrossingLine = 4, SecondCrossingLine = 5, LastCrossingLine = 6;
constexpr CoinLineStep FirstCrossing[] = {{-1.5f, -1}, {1.5f, 1}};
/// From the centre lane the weave goes either way.
constexpr float FirstCrossingFromCentre = 0.5f;
constexpr CoinLineStep SecondCrossing[] = {{-1, -0.5f}, {0.5f, 1}, {-0.5f, -1}, {1, 0.5f}};
constexpr CoinLineStep LastCrossing[] = {{-0.5f, 0}, {1, 1.5f}, {-1, -1.5f}, {0.5f, 0}};

float Weave(std::span<const CoinLineStep> steps, float x) {
    // The match is exact, which works because halves such as 1.5 and -0.5 have no rounding error
    // as floats.
    const auto step = std::ranges::find(steps, x, &CoinLineStep::from);
    return step == steps.end() ? x : step->to;
}

// Climb, flight, stall and fall add up to 1.25 + 10 + 0.05 + 2 = 13.3 seconds from launch to
// landing.
constexpr float RocketClimbSeconds = 1.25f, RocketFlightSeconds = 10, RocketStallSeconds = 0.05f, RocketFallSeconds = 2;
constexpr float RocketCruise = 4, RocketStall = 0.1f, RocketLift = 3;
constexpr float RocketScoreBonus = 0.1f;

}  // namespace

// The power scales the level's length but not the base: a length of 5 with a power of 2 and a base
// of 3 gives 13 seconds.
float GamePlayer::GlideLength() {
    return LengthForLevel(PlayerData::GliderLengths, GameData::GliderLevel) * GameData::GliderPower +
           GameData::BaseGlider;
}

Routine GamePlayer::OpenGlider() {
    if (HasShield()) {
        playerAnim->StopHoverboard();
        OfferHoverboard(canDoubleTap);
    }
    playerAnim->m_playerAnimationState = PlayerAnimation::AnimationState::FLYING;
    currentPlayerState = PlayerState::Flying;
    canGenerateFlyCoins = true;
    gliderTimeRemaining = GlideLength();

    co_await PlaySeconds(GliderUnfoldSeconds);
    if (!IsRunOn()) co_return;
    playerAnim->OpenGlider();
    co_await PlaySeconds(GliderSnapSeconds);
    if (IsRunOn()) GameAudioController::PlayGliderOpen();
}

Routine GamePlayer::StopFlying() {
    // The countdown is a member, so an EndGlide from elsewhere, which sets it to nought, also ends
    // this loop.
    for (gliderTimeRemaining = GlideLength(); gliderTimeRemaining > 0; gliderTimeRemaining -= PlayDelta()) {
        if (gliderTimeRemaining < CoinlessSeconds) canGenerateFlyCoins = firstCoins = false;
        co_await NextFrame();
        if (!IsRunOn()) co_return;
    }
    // A tunnel or a crash may have ended the flight already; the glide is still counted, and closes.
    const auto next = GameData::PlayerCurrentCell->GetNextCell();
    // The track is cleared for a runner who is still flying, but not just before an area
    // transition.
    if ((!next || next->CellType != enCellType::AreaTransition) && currentPlayerState == PlayerState::Flying)
        ClearTrackAhead();
    // The whole length is credited to the mission, whereas StopFlyingNow credits nothing.
    EndGlide(GlideLength());
}

Routine GamePlayer::StopFlyingNow() {
    Log::Info("STOP FLY");
    EndGlide(0);
    co_await PlaySeconds(GlideTailSeconds);
    if (!IsRunOn()) co_return;
    // The list is moved out of the cell first, so the loop walks its own copy and the cell is
    // already empty while the coins are destroyed.
    for (const auto& coin : std::exchange(GameData::PlayerCurrentCell->m_FlyingCoins, {}))
        CoinManager->DestroyCoin(coin);
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;

    co_await PlaySeconds(NoFlightSeconds);
    if (!IsRunOn()) co_return;
    // Reset before the check for a dead runner, or a crash during the wait would leave the flag
    // set.
    GameData::SpawnFlightTiles2 = false;
    if (currentPlayerState == PlayerState::Dead) co_return;
    if (HasShield() && currentPlayerState != PlayerState::Flying) {
        playerAnim->StartHoverboard();
        OfferHoverboard(canDoubleTap);
    } else {
        playerAnim->StopHoverboard();
    }
}

void GamePlayer::EndGlide(float seconds) {
    Progress::Add(MissionType::SecondsInClouds, seconds);
    gliderTimeRemaining = 0;
    canGenerateFlyCoins = firstCoins = false;
    // A crash in mid-glide keeps its Dead state and its animation; the rest of the closing is done
    // all the same.
    if (currentPlayerState != PlayerState::Dead) {
        currentPlayerState = PlayerState::Running;
        playerMovement->m_TargetTilt = 0;
        playerAnim->StopGlide();
    }
    PlayerData::BeenOnHill = true;
    PlayerData::Glided = true;
    GameAudioController::PlayGliderClose();
    if (HasShield()) playerAnim->StartHoverboard();
}

void GamePlayer::CreateCoinRings(bool fromDeathRocket) {
    timeSinceLastCoin += Time::Delta();
    // The first line of a flight is laid at once, and later ones wait for the interval.
    if (firstCoins && timeSinceLastCoin <= CoinLineInterval) return;
    timeSinceLastCoin = 0;
    if (!CurrentTile()) return;
    // Must come before firstCoins is set, as the weave treats the first line of a flight
    // differently.
    WeaveCoinLine();
    firstCoins = true;

    Vec3 position = GameData::PlayerPosition + (fromDeathRocket ? RocketCoinOffset : GlideCoinOffset);
    position.x = xPos;
    // The line lies 40 or 50 units ahead, so past the middle of a cell it is given to the
    // neighbour instead. If that cell is gone, no coins are laid, though the weave has moved on.
    const auto cell =
        GameData::PlayerTimer > 0.5f ? GameData::PlayerCurrentCell->NeighbourN.lock() : GameData::PlayerCurrentCell;
    if (cell) CoinCurveGenerator::GenerateCurve(position, *cell, *CoinManager, CoinsPerLine);
}

void GamePlayer::WeaveCoinLine() {
    const int line = thiscoinspawnindex++;
    if (!firstCoins) {
        // A new flight takes the weave up where the last one left it, unless that was one step across.
        if (line != SecondCrossingLine) return;
        thiscoinspawnindex = 0;
        xPos = PlayerMovement::LaneWidth * static_cast<float>(Random::Range(-1, 2));
    } else if (line == FirstCrossingLine) {
        xPos = xPos == 0 ? (Random::Range(0, 2) == 1 ? -FirstCrossingFromCentre : FirstCrossingFromCentre)
                         : Weave(FirstCrossing, xPos);
    } else if (line == SecondCrossingLine) {
        xPos = Weave(SecondCrossing, xPos);
    } else if (line >= LastCrossingLine) {
        thiscoinspawnindex = 0;
        xPos = Weave(LastCrossing, xPos);
    }
}

Routine GamePlayer::StartRocketUp() {
    rocketSpeed = RocketCruise;
    timeInDeathRocket = 0;
    GameAudioController::PlayDeathRocketStart();
    co_await PlaySeconds(RocketClimbSeconds);
    if (!IsRunOn()) co_return;
    // The board leaves the runner here and is attached again by a revive.
    m_PlayerHoverBoard->SetParent(nullptr);
    playerMovement->m_PlayerJumpVelocity = RocketLift;
    co_await EndRocket();
}

Routine GamePlayer::EndRocket() {
    for (; timeInDeathRocket < RocketFlightSeconds; timeInDeathRocket += PlayDelta()) {
        co_await NextFrame();
        if (!IsRunOn()) co_return;
    }
    timeInDeathRocket = 0;
    rocketSpeed = RocketStall;
    PlayerMovement::EndDeathRocket(*playerAnim);
    co_await PlaySeconds(RocketStallSeconds);
    if (!IsRunOn()) co_return;

    playerMovement->m_PlayerJumpVelocity = GameConstants::PlayerFallGravity;
    co_await PlaySeconds(RocketFallSeconds);
    if (!IsRunOn()) co_return;

    currentPlayerState = PlayerState::Dead;
    m_PlayerDeathRocket->SetActive(false);
    // The bonus is a tenth of the score so far, so a score of 5000 adds 500.
    GameData::AddScoreToRun(GameData::ScoreThisRun * RocketScoreBonus);
    GameAudioController::PlayDeathRocketLand();
    co_await PlaySeconds(DeathSeconds);
    // The prompt opens even if the runner has not yet died often enough to earn it, unless a
    // revive is already running.
    if (IsRunOn()) OfferRevive(true);
}
