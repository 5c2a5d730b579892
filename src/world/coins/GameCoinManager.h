#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Template.h"
#include "world/coins/Coin.h"

/// The pool of coins. It spins and moves those of the runner's cell and the next. Filing a coin on a cell, and taking
/// it off again, is up to the caller.
class GameCoinManager : public Component {
public:
    static inline Handle<GameCoinManager> m_Instance;

    Template coinTemplate;
    /// In the order of their activation.
    std::vector<Handle<Coin>> Coins;
    std::deque<Handle<Coin>> InactiveCoins;

    static GameCoinManager* GetInstance() { return m_Instance; }
    /// Does nothing when the pool or the coin is missing.
    static void RecycleCoin(Coin* c, CoinDestroyReason reason);

    void CreateCoins(int maxCoins);
    /// With a parent, `pos` is an offset from it and the coin follows it. The pool grows when it is empty.
    Coin* SpawnCoin(Vec3 pos, SceneObject* parentObject = nullptr);
    Coin* SpawnCoin(float x, float y, float z) { return SpawnCoin(Vec3(x, y, z)); }
    void DestroyCoin(Coin* c, CoinDestroyReason reason = CoinDestroyReason::DEFAULT);

    /// The coin step of one frame. It also ends the run of a runner who has no track ahead.
    void OnUpdate() { CalculateStep(); }

private:
    void CreationStep() override { m_Instance = this; }
    void ActivateCoin(Coin& c, Vec3 pos, SceneObject* parentObject);
    void CalculateStep();
    void IterativeUpdate(float dT);

    /// The spin that all coins share, in degrees.
    float rot = 0;
};
