#include <limits>
#include <ranges>

#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/coins/CoinCircleGenerator.h"
#include "world/coins/GameCoinManager.h"
#include "world/obstacles/VKObstacle.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/PortalObject.h"
#include "world/pickups/PowerUpObject.h"
#include "world/pickups/ShoppingItem.h"
#include "world/scenery/CarSceneryObjectManager.h"
#include "world/track/stCell.h"

namespace {

constexpr float NearDistance = 100;
constexpr float AnyDistance = std::numeric_limits<float>::infinity();

bool IsNearRunner(Vec3 position, float distance) {
    return distance == AnyDistance || std::abs(position.z - GameData::PlayerPosition.z) < distance;
}

/// Takes the coins that `chosen` picks off the list and back to the pool, as coins that the player missed.
template <class Predicate>
void RecycleCoinsIf(std::vector<Handle<Coin>>& coins, Predicate chosen) {
    for (size_t i = coins.size(); i-- > 0;) {
        if (coins[i] && !chosen(*coins[i])) continue;
        ++GameData::CoinsMissed;
        GameCoinManager::RecycleCoin(coins[i], CoinDestroyReason::RECYCLING_TILE);
        coins.erase(coins.begin() + i);
    }
}

void RecycleAll(std::vector<std::shared_ptr<QLManagedSceneObject>>& objects) {
    for (const auto& object : std::exchange(objects, {})) PoolingManager::Recycle(object);
}

void Shift(const std::shared_ptr<QLManagedSceneObject>& object, Vec3 offset) {
    if (object) object->transform().Move(offset);
}

void DropDailyLetter() {
    if (DailyTaskManager::Manager) DailyTaskManager::Manager->KillLetter();
    if (GamePlayer::m_GamePlayer) GamePlayer::m_GamePlayer->thisDailyLetter = nullptr;
}

}  // namespace

void stCell::RemoveObstaclesIfNear() {
    ReleaseObstacles(NearDistance);
}

void stCell::RemoveObstaclesIfNear(int distance) {
    const auto range = static_cast<float>(distance);
    const auto isNear = [range](const Coin& coin) { return IsNearRunner(coin.Position, range); };
    ReleaseObstacles(range);
    RecycleCoinsIf(m_Coins, isNear);
    RecycleCoinsIf(m_FlyingCoins, isNear);
    ReleasePowerUps(range);
}

void stCell::RemoveObstacles() {
    ReleasePowerUps(AnyDistance);
    ReleaseCars();
    ReleaseObstacles(AnyDistance);
    ReleaseCoins();
}

void stCell::Release() {
    CleanUpCellSets();
    RemoveObstacles();
    for (const auto& portalMesh : std::exchange(Portals, {})) portalMesh->Release();
    if (PortalClass* standing = std::exchange(portal, nullptr)) standing->Park();
    if (ShoppingItem* item = std::exchange(shoppingItem, nullptr)) item->Remove();
    RecycleAll(m_deco);
    RecycleAll(m_Clouds);
    PoolingManager::Recycle(m_CellModel);
    SetCellModel(nullptr);
    HasInitialized = false;
    HasInitializedObstacles = false;
}

void stCell::Relocate(Vec3 position) {
    ReleaseObstacles(AnyDistance);
    ReleasePowerUps(AnyDistance);
    HasInitializedObstacles = false;
    HasInitializedPowerups = false;

    const Vec3 offset = position - std::exchange(CellPosition, position);
    if (m_CellModel) m_CellModel->transform().SetPosition(position);
    for (const auto& ring : m_CoinCircles) ring->MoveBy(offset);
    for (Coin* coin : m_Coins) coin->MoveBy(offset);
    for (Coin* coin : m_FlyingCoins) coin->MoveBy(offset);
    for (const auto& portalMesh : Portals) Shift(portalMesh->mesh, offset);
    for (const auto& decoration : m_deco) Shift(decoration, offset);
    for (const auto& cloud : m_Clouds) Shift(cloud, offset);
    if (portal) portal->Object().Move(offset);
    if (shoppingItem) shoppingItem->Object().Move(offset);
}

void stCell::ReleaseObstacles(float withinDistance) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        VKObstacle& obstacle = *m_ObstacleList[i];
        const SceneObject* model = obstacle.m_CachedTransform;
        if (model && !IsNearRunner(model->Position(), withinDistance)) continue;
        // Left behind, its coins would follow the pooled model to wherever that is used next.
        RecycleCoinsIf(m_Coins, [model](const Coin& coin) { return model && coin.parentObject == model; });
        obstacle.Release();
        m_ObstacleList.erase(m_ObstacleList.begin() + i);
    }
}

void stCell::ReleasePowerUps(float withinDistance) {
    // Over a copy, because dropping the letter takes it off the list.
    const auto powerUps = PowerUps;
    for (const auto& powerUp : powerUps | std::views::reverse) {
        if (powerUp->mesh && !IsNearRunner(powerUp->mesh->transform().Position(), withinDistance)) continue;
        if (powerUp->type == PowerUpType::DailyTaskLetter) DropDailyLetter();
        powerUp->Release();
        std::erase(PowerUps, powerUp);
    }
}

void stCell::ReleaseCars() {
    if (CarSceneryObjectManager* cars = std::exchange(CarManager, nullptr)) cars->Release();
}

void stCell::ReleaseCoins() {
    for (const auto& ring : std::exchange(m_CoinCircles, {})) ring->Release();
    RecycleCoinsIf(m_Coins, [](const Coin&) { return true; });
    RecycleCoinsIf(m_FlyingCoins, [](const Coin&) { return true; });
}
