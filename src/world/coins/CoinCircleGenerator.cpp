/*
 * Runs a ring of coins that opens out from its centre, turns, and closes again when collected.
 * OnStart hangs pooled coins on a holder object, and OnUpdate eases the radius and sets the coins
 * around it. Collection has two stages: the call with a manager starts the closing, and the
 * private one pays for the coins after a delay. The coins are shared with the track cell and the
 * manager, so Holds is asked before a coin is touched in either the movement or the payment.
 */
#include "world/coins/CoinCircleGenerator.h"

#include "menus/stack/NMenuManager.h"
#include "missions/stars/Mission.h"
#include "platform/core/Time.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "world/coins/GameCoinManager.h"
#include "world/track/stCell.h"

namespace {

constexpr float OpeningSpeed = 3;
constexpr float ClosingSpeed = 5;
/// Within this of the radius aimed at, the coins stay where they are.
constexpr float RestingMargin = 0.1f;
constexpr float CoinScore = 10;

// Pays for a single coin. The run's total must grow before the HUD text is made from it, and the
// glider mission counts only coins taken while flying.
void Credit(int value) {
    GameData::AddCoinsToRun(value);
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) {
        Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider, static_cast<float>(value));
    }
    NMenuManager::Manager->UpdateCoinDisplay();
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    GameData::AddScoreToRun(CoinScore);
}

}  // namespace

void CoinCircleGenerator::OnStart(stCell& cell, GameCoinManager& coinManager, int amount, Vec3 startPos) {
    // Held weakly, so the ring does not keep the cell alive and can tell at collection whether it
    // is gone.
    m_Cell = cell.weak_from_this();
    m_CoinManager = &coinManager;
    coinsInCircle = amount;
    coinHolder = &SceneObject::Create("CoinRing");
    coinHolder->SetPosition(startPos);
    coins.clear();
    for (int i = 0; i < amount; ++i) {
        // All coins start at the centre; MoveAtAngle spreads them as the radius grows.
        Coin* coin = coinManager.SpawnCoin(startPos);
        coin->Object().SetParent(coinHolder);
        coins.emplace_back(coin);
        // The cell lists the coin too, so CollectAllCoins has to take it off that list.
        cell.m_Coins.emplace_back(coin);
    }
    collectTime = 0;
    collected = false;
    active = true;
    moveTarget = radius;
    ringSpeed = OpeningSpeed;
}

void CoinCircleGenerator::OnUpdate() {
    if (!active) return;
    // Covers a share of the remaining gap, so the ring slows as it nears its target: at speed 3, a
    // frame of 0.02 seconds closes 6 percent of it.
    currentMoveAmount = Lerp(currentMoveAmount, moveTarget, Time::Delta() * ringSpeed);
    coinHolder->Rotate(Axis::Forward);
    if (collected && collectTime > timeTillCollect) CollectAllCoins();
    if (collected) collectTime += Time::Delta();
    for (int i = 0; i < coinsInCircle; ++i) {
        // Angles go by index, so 8 coins stand 45 degrees apart and a missing one leaves a gap
        // without shifting the others.
        MoveAtAngle(coins[i], 360.0f / static_cast<float>(coinsInCircle) * static_cast<float>(i));
    }
}

Vec3 CoinCircleGenerator::GetRingPos() const {
    // With no holder, the answer is a point high above the track.
    return coinHolder ? coinHolder->Position() : Vec3(0, 1000, 0);
}

void CoinCircleGenerator::CollectAllCoins(GameCoinManager& coinManager) {
    // Later calls are ignored, so they can neither restart the closing nor change the manager.
    if (collected) return;
    collected = true;
    m_CoinManager = &coinManager;
    moveTarget = 0;
    ringSpeed = ClosingSpeed;
}

void CoinCircleGenerator::CollectAllCoins() {
    // One sound stands for the whole ring, and only if its last coin is still there.
    if (!coins.empty() && Holds(coins.back())) GameAudioController::PlayCoin(false);
    const auto cell = m_Cell.lock();
    for (Coin* coin : coins) {
        if (!Holds(coin)) continue;
        Credit(coin->MonetaryValue);
        // Taken off the cell's list before it goes back to the manager, so the cell does not keep
        // a coin that may be handed out again.
        if (cell) std::erase(cell->m_Coins, coin);
        m_CoinManager->DestroyCoin(coin, CoinDestroyReason::PLAYER_PICKUP);
    }
    active = false;
}

void CoinCircleGenerator::MoveBy(Vec3 offset) {
    if (coinHolder) coinHolder->Move(offset);
}

void CoinCircleGenerator::Release() {
    active = false;
    if (!coinHolder) return;
    for (Coin* coin : coins) {
        // Coins still on the ring move to the manager's object first, so they are not children of
        // the holder when it is destroyed.
        if (coin && coin->Object().Parent() == coinHolder) coin->Object().SetParent(&m_CoinManager->Object());
    }
    // The handle is emptied along with the destruction, so a second Release stops at the check
    // above.
    std::exchange(coinHolder, nullptr)->Destroy();
}

/// A coin that was picked up on its own may be in use elsewhere by now.
bool CoinCircleGenerator::Holds(const Coin* coin) const {
    return coin && coin->IsActive && coin->Object().Parent() == coinHolder;
}

void CoinCircleGenerator::MoveAtAngle(Coin* objectToMove, float angle) const {
    if (!Holds(objectToMove)) return;
    if (std::abs(currentMoveAmount - moveTarget) > RestingMargin) {
        const float radians = glm::radians(angle);
        objectToMove->Object().SetLocalPosition(Vec3(std::cos(radians), std::sin(radians), 0) * currentMoveAmount);
    }
    // Needed even when the radius is at rest, because the holder still turns and can be moved;
    // UpdateCoin would otherwise set the object back to an old Position.
    objectToMove->UpdatePosition(objectToMove->Object().Position());
}
