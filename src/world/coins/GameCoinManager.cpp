/*
 * Moves coins between a queue of idle ones and a list of active ones, and turns the coins near the
 * runner. Spawning takes from the front of the queue and destroying returns to the back, so coins
 * are reused in turn. Each sub-step advances one shared angle and passes it to the coins of two
 * cells.
 */
#include "world/coins/GameCoinManager.h"

#include "platform/core/Log.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "world/coins/CoinCheck.h"
#include "world/run/SubSteps.h"
#include "world/run/csVeskRun.h"

void GameCoinManager::RecycleCoin(Coin* c, CoinDestroyReason reason) {
    if (m_Instance && c) m_Instance->DestroyCoin(c, reason);
}

void GameCoinManager::CreateCoins(int maxCoins) {
    for (int made = 0; made < maxCoins; ++made) {
        Coin& coin = coinTemplate.Instantiate(&Object()).Add<Coin>();
        coin.Reset();
        InactiveCoins.emplace_back(&coin);
    }
}

Coin* GameCoinManager::SpawnCoin(Vec3 pos, SceneObject* parentObject) {
    if (InactiveCoins.empty()) CreateCoins(1);
    Coin& coin = *InactiveCoins.front();
    InactiveCoins.pop_front();
    ActivateCoin(coin, pos, parentObject);
    return &coin;
}

void GameCoinManager::ActivateCoin(Coin& c, Vec3 pos, SceneObject* parentObject) {
    // Its last use may have left it in a ring, or looking like a pair.
    c.Object().SetParent(&Object());
    if (auto* look = c.Object().Get<CoinCheck>()) look->ChangeCoins();
    // The size is read before the coin is added, so the first active coin gets 0, the second 1.
    c.Activate(pos, parentObject, static_cast<float>(Coins.size()));
    c.MonetaryValue = 1;
    Coins.emplace_back(&c);
}

void GameCoinManager::DestroyCoin(Coin* c, CoinDestroyReason reason) {
    // A coin queued twice would be handed out to two spawns at once, so a second return stops
    // here.
    if (!c->IsActive) {
        Log::Warning("Inactive coins already has this coin!");
        return;
    }
    c->Deactivate(reason);
    std::erase(Coins, c);
    InactiveCoins.emplace_back(c);
}

void GameCoinManager::CalculateStep() {
    ForEachSubStep([this](float dT) { IterativeUpdate(dT); });
}

void GameCoinManager::IterativeUpdate(float dT) {
    const auto current = GameData::PlayerCurrentCell;
    const auto next = current ? current->GetNextCell() : nullptr;
    // Without a next cell the step ends here, before the angle or a coin changes.
    if (!next) {
        csVeskRun::Instance->m_GamePlayer->KillPlayer(false, nullptr, false);
        return;
    }
    // Wrapping at 360 keeps the angle small, so a long run loses no float precision: 355 plus 10
    // becomes 5.
    rot = Repeat(rot + Coin::SpinSpeed * dT, 360);
    const Quat spin = AngleAxis(rot, Axis::Up);
    for (const auto* coins : {&current->m_Coins, &current->m_FlyingCoins, &next->m_Coins, &next->m_FlyingCoins}) {
        for (const auto& coin : *coins) coin->UpdateCoin(spin);
    }
}
