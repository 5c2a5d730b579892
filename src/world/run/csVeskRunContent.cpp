/*
 * Places what a cell's tile lists: coins, shopping items, obstacles, power-ups, letters of the
 * word hunt and the portal. The chain-building code calls the Create methods, and a cell without a
 * tile gets nothing from them. Spawn timers in the controller decide whether a slot is used, and
 * several checks restart their timer as they answer true, so they must be asked only when the
 * place is really there to be filled. What is placed is recorded on the cell.
 */
#include "platform/core/EnumNames.h"
#include "platform/core/Random.h"
#include "platform/net/RemoteConfig.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/GameConstants.h"
#include "profile/PlayerData.h"
#include "rewards/events/FWEventsManager.h"
#include "rewards/wordhunt/DailyTaskManager.h"
#include "world/coins/GameCoinManager.h"
#include "world/documents/QLTile.h"
#include "world/environments/BMXEnvironmentManager.h"
#include "world/environments/FernwayRunEnvironment.h"
#include "world/obstacles/VKObstacle.h"
#include "world/pickups/PortalClass.h"
#include "world/pickups/PowerUpObject.h"
#include "world/pickups/ShoppingItem.h"
#include "world/run/csVeskRun.h"

namespace {

/// The length of a jump at a run speed of 1.
constexpr float ArcLengthPerSpeed = 25;
/// Seconds after a power-up within which there is no other, and after which the next slot is sure to be filled.
constexpr float ShortestPowerupGap = 9;
constexpr float LongestPowerupGap = 25;
/// Seconds of play for each letter of the word, before one is due.
constexpr float SecondsPerLetter = 3;
constexpr float PortalRetrySeconds = 2;
constexpr float EventTokenGap = 8;
constexpr float QuickEventTokenGap = 5;

/// Worlds unlock in the order of enCellTheme.
int OpenWorldCount() {
    // The furthest unlocked world counts for those before it. With none unlocked the answer is 0
    // rather than 1, which leaves CreatePortals without destinations.
    if (PlayerData::SpookyTownUnlocked) return 4;
    if (PlayerData::AztecUnlocked) return 3;
    return PlayerData::ArcticUnlocked ? 2 : 0;
}

}  // namespace

void csVeskRun::CreateCoins(stCell& cell) {
    if (!cell.TileDefinition) return;
    const QLTile& tile = *cell.TileDefinition;
    for (const Vec3& location : tile.CoinLocations) {
        // Comparing addresses finds the last coin's place even if two coins share a position. It
        // is tested first because SpawnShoppingItem restarts its timer when it agrees, so asking
        // at an earlier coin would use up the item.
        if (&location == &tile.CoinLocations.back() && SpawnShoppingItem()) {
            PlaceShoppingItem(cell, cell.CellPosition + location);
        } else {
            cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(cell.CellPosition + location));
        }
    }
    const float boost = m_GamePlayer->boostMult;
    // The boost is divided out of the speed here and handed to the generator separately. With a
    // time multiplier of 1, a speed of 3 and a boost of 1.5, the length is 3 / 1.5 * 25 = 50. The
    // boost must not be 0.
    const float length =
        m_GamePlayer->PlayerUpdateTimeMultiplier * (GameData::PlayerRunSpeed / boost) * ArcLengthPerSpeed;
    for (const QLCoinCurveDefinition& arc : tile.CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *m_CoinManager, arc.MinCoins,
                                          arc.MaxCoins, arc.JumpType, arc.FromCenter, boost);
    }
}

bool csVeskRun::SpawnShoppingItem() {
    if (shoppingSpawnTime < shoppingSpawnMax) return false;
    shoppingSpawnTime = 0;
    return true;
}

void csVeskRun::PlaceShoppingItem(stCell& cell, Vec3 position) {
    static const auto kinds = EnumValues<SHOPPINGITEMTYPE>();
    cell.shoppingItem = shoppingListTemplate.Instantiate(position).Get<ShoppingItem>();
    cell.shoppingItem->SetType(Random::Pick(kinds));
    // The item is now known to both the cell and the list of active items, so removing one has to
    // consider both.
    activeShoppingItems.push_back(cell.shoppingItem);
}

void csVeskRun::CreateObstacles(stCell& cell) {
    if (!cell.TileDefinition) return;
    for (const VKObstacleDefinition& definition : cell.TileDefinition->Obstacles) {
        const auto mesh = CreateMeshForObstacleType(definition.Type);
        // A pack without this model drops the obstacle together with the coins that belong to it.
        if (!mesh) continue;
        cell.m_ObstacleList.push_back(std::make_shared<VKObstacle>(mesh, definition, cell));
        for (const Vec3& offset : definition.CoinLocations) CreateCoinsFromObstacle(cell, mesh->transform(), offset);
    }
}

void csVeskRun::CreateCoinsFromObstacle(stCell& cell, SceneObject& parent, Vec3 pos) {
    cell.m_Coins.emplace_back(m_CoinManager->SpawnCoin(pos, &parent));
}

std::shared_ptr<QLManagedSceneObject> csVeskRun::CreateMeshForObstacleType(VKObstacleType type) {
    // Obstacles is set by MakeCurrent, which must have run before any cell is filled.
    const Template model = Obstacles->For(type);
    if (!model) return nullptr;
    auto mesh = PoolingManager::Create(model);
    mesh->SetName(std::string(VeskRunObstacles::ObjectName(type)));
    return mesh;
}

void csVeskRun::CreatePowerups(stCell& cell) {
    if (!cell.TileDefinition) return;
    for (const QLPowerupDefinition& slot : cell.TileDefinition->Powerups) {
        const Vec3 position = cell.CellPosition + slot.Position;
        // A letter that is due takes the slot ahead of the power-up gate and leaves that gate's
        // timer alone. If PlaceLetter then refuses, the slot stays empty.
        if (DailyLetterReadyToSpawn()) {
            PlaceLetter(cell, position);
        } else if (PassesPowerupGate(slot)) {
            slot.Type == PowerUpType::DailyTaskLetter ? PlaceLetter(cell, position)
                                                      : PlacePowerup(cell, slot.Type, position);
        }
    }
}

bool csVeskRun::PassesPowerupGate(const QLPowerupDefinition& slot) {
    // A remote chance of 0 or less closes the gate for every slot, including those with a chance
    // of their own, and holds the timer at 0.
    const auto globalChance = static_cast<float>(RemoteConfig::GetInt("GlobalPowerupChance"));
    if (globalChance <= 0) {
        timeSincePowerupSpawned = 0;
        return false;
    }
    // Beyond 25 seconds the roll is skipped and the slot passes. Before that a global chance of 30
    // at speed 2 becomes 15, so a roll of 15 passes and 16 fails.
    if (timeSincePowerupSpawned <= LongestPowerupGap) {
        // The floor keeps a runner who is slow or standing from inflating the chance through the
        // division.
        const float speed = std::max(GameData::PlayerRunSpeed, GameConstants::MinSpeed);
        const float chance = slot.UseGlobalChance ? globalChance / speed : slot.Chance;
        if (chance < static_cast<float>(Random::Range(0, 100))) return false;
    }
    if (timeSincePowerupSpawned <= ShortestPowerupGap) return false;
    // Restarts as soon as the gate opens, even if PlacePowerup then finds nothing to place.
    timeSincePowerupSpawned = 0;
    return true;
}

void csVeskRun::PlacePowerup(stCell& cell, PowerUpType type, Vec3 position) {
    // A Random slot is a place that the draw list may give to the word hunt's letter; the track names every other
    // power-up by its type.
    if (type == PowerUpType::Random) {
        // A draw of any other type leaves the slot empty. The list's initial four types do not
        // include the letter, so Random slots stay empty until it is added.
        if (GetRandomPowerupIndexFromArray() != PowerUpType::DailyTaskLetter || m_GamePlayer->thisDailyLetter) return;
        type = PowerUpType::DailyTaskLetter;
    }
    if (const Template model = GetPowerupTemplate(type)) {
        cell.PowerUps.push_back(std::make_shared<PowerUpObject>(PoolingManager::Create(model, position), type));
    }
}

void csVeskRun::PlaceLetter(stCell& cell, Vec3 position) {
    // A timer of exactly 0 is what DailyLetterReadyToSpawn leaves behind when it answers true, so
    // that call has to come just before this one. SpawnedDailyLetter then blocks further letters
    // until it is lowered.
    if (letterSpawnTime != 0 || SpawnedDailyLetter || m_GamePlayer->thisDailyLetter || !DailyTaskManager::Manager)
        return;
    SpawnedDailyLetter = true;
    DailyTaskManager::Manager->SpawnLetter(cell, position);
}

bool csVeskRun::DailyLetterReadyToSpawn() {
    const DailyTaskManager* hunt = DailyTaskManager::Manager;
    if (!hunt || !hunt->WordAvailable() || letterSpawnTime < letterSpawnMax) return false;
    // A word of five letters needs more than 15 seconds of play; at exactly 15 the letter still
    // waits.
    if (m_GamePlayer->dailyLetterTimePlayed <= SecondsPerLetter * static_cast<float>(hunt->m_CurrentWord.size())) {
        return false;
    }
    letterSpawnTime = 0;
    return true;
}

Template csVeskRun::GetPowerupTemplate(PowerUpType type) const {
    switch (type) {
        case PowerUpType::CoinMultiplier: return PowerupTemplates.CoinMultiplierTemplate;
        case PowerUpType::Magnet: return PowerupTemplates.MagnetTemplate;
        case PowerUpType::ScoreMultiplier: return PowerupTemplates.ScoreMultiplierTemplate;
        case PowerUpType::DailyTaskLetter: return PowerupTemplates.DailyTaskLetter;
        case PowerUpType::DoubleJump: return PowerupTemplates.DoubleJump;
        default: return {};
    }
}

PowerUpType csVeskRun::GetRandomPowerupIndexFromArray() const {
    return Random::Pick(randomPowerupsForSpawn);
}

void csVeskRun::CreatePortals(stCell& cell) {
    // Set ahead of the early return, so that a failed attempt is repeated after two seconds
    // instead of at every slot. With a maximum of 30 the timer goes to 28, and only a placed
    // portal sets it to 0.
    portalTransitionTime = portalTransitionMax - PortalRetrySeconds;
    // By the world on show: after a run, GameData::CurrentTheme may already name another.
    std::vector<FernwayRunEnvironment*> destinations(environments.begin(), environments.begin() + OpenWorldCount());
    // A portal never leads to the world it stands in. With two worlds open, that leaves one
    // destination from either.
    std::erase(destinations, environment);
    if (destinations.empty() || !cell.TileDefinition || cell.TileDefinition->Portals.empty()) return;

    const FernwayRunEnvironment& destination = *Random::Pick(destinations);
    portal->SetType(static_cast<PortalType>(destination.theme));
    portal->PlaceAt(cell.CellPosition + cell.TileDefinition->Portals.back().position);
    portalTransitionTime = 0;
    // There is one portal object and it has just been moved, so every cell lets go of it before
    // this one takes it. The loop includes this cell, hence the order.
    for (const auto& other : m_cells) other->portal = nullptr;
    cell.portal = portal;
    PreloadPortalWorld();
}

void csVeskRun::PreloadPortalWorld() {
    // The track on the menus may show a portal; the run that starts there reads its world.
    if (GameData::GameState != GameState::Playing || !environment) return;
    // The portal handle outlives the cell it stood on, so the chain is asked whether a portal is
    // still on the track.
    if (std::ranges::none_of(m_cells, [](const auto& cell) { return cell->portal != nullptr; })) return;
    const FernwayRunEnvironment* destination = SelectTransition(static_cast<enCellTheme>(portal->type));
    if (!destination) return;
    // A portal that was passed by has left its world read; only this one's is wanted now.
    BMXEnvironmentManager::Instance().ReleaseWorldsExcept({environment->theme, destination->theme});
    Preload(*destination);
}

// Before the first death a token needs a nonzero Event_Intro. The gap is 5 seconds with a nonzero
// Event_Spawn and 8 otherwise. Unlike the letter and shopping checks, this one leaves its timer
// running.
bool csVeskRun::CanSpawnEventToken() const {
    if (!FWEventsManager::Instance || !FWEventsManager::Instance->eventRunning) return false;
    if (PlayerData::TimesDied <= 0 && RemoteConfig::GetInt("Event_Intro") == 0) return false;
    return eventTokenSpawnTime >= (RemoteConfig::GetInt("Event_Spawn") != 0 ? QuickEventTokenGap : EventTokenGap);
}
