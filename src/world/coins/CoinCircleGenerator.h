#pragma once

#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"

class Coin;
class GameCoinManager;
class SceneObject;
class stCell;

/// A turning ring of coins that closes on the runner who passes through it, and pays them all.
class CoinCircleGenerator {
public:
    bool active = false;
    bool collected = false;

    /// Files the coins on the cell; the caller adds the ring to the cell's m_CoinCircles.
    void OnStart(stCell& cell, GameCoinManager& coinManager, int amount, Vec3 startPos);
    void OnUpdate();
    /// Far above the track when there is no ring.
    Vec3 GetRingPos() const;
    /// Closes the ring; its coins are paid half a second later.
    void CollectAllCoins(GameCoinManager& coinManager);
    /// Pays the coins now.
    void CollectAllCoins();
    void MoveBy(Vec3 offset);
    void Release();

private:
    static constexpr float radius = 0.55f;
    static constexpr float timeTillCollect = 0.5f;

    bool Holds(const Coin* coin) const;
    void MoveAtAngle(Coin* objectToMove, float angle) const;

    std::vector<Handle<Coin>> coins;
    Handle<SceneObject> coinHolder;
    Handle<GameCoinManager> m_CoinManager;
    std::weak_ptr<stCell> m_Cell;
    int coinsInCircle = 30;
    float ringSpeed = 5;
    float moveTarget = 0;
    float currentMoveAmount = 0;
    float collectTime = 0;
};
