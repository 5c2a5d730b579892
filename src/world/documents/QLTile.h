#pragma once

#include <memory>
#include <string>
#include <vector>

#include "world/coins/CoinCurveGenerator.h"
#include "world/obstacles/VKObstacleDefinition.h"
#include "world/pickups/PortalType.h"
#include "world/pickups/PowerUpType.h"
#include "world/track/enCellType.h"

struct QLCoinCurveDefinition {
    CoinCurveGenerator::JumpType JumpType = CoinCurveGenerator::JumpType::STANDARD;
    Vec3 Position;
    int MinCoins = 6;
    int MaxCoins = 10;
    bool FromCenter = false;
};

struct QLPowerupDefinition {
    PowerUpType Type = PowerUpType::CoinMultiplier;
    Vec3 Position;
    /// In percent; counts only without UseGlobalChance.
    float Chance = 100;
    bool UseGlobalChance = true;
};

struct PortalDefinition {
    PortalType type = PortalType::Island;
    Vec3 position;
};

struct VKCoinSpawnDefinition {
    bool Curved = false;
    bool Diagonal = false;
    Vec3 StartLocation;
    float SpawnChance = 100;
};

struct CoinDefinition {
    std::vector<Vec3> PositionNodes;
    WrapMode NodeWrapMode = WrapMode::Once;
    float MovementSpeed = 0;
    float ActivationDistance = 0;
};

/// The content of one cell, relative to its centre. Every cell built from a tile shares it.
struct QLTile {
    /// Empty tiles that are queued without a document.
    static const std::shared_ptr<QLTile> StraightEmpty, Start, Resurect;

    std::string Name;
    enCellType Type = enCellType::RunA;
    std::vector<Vec3> CoinLocations;
    std::vector<QLCoinCurveDefinition> CoinCurves;
    std::vector<QLPowerupDefinition> Powerups;
    std::vector<VKObstacleDefinition> Obstacles;
    std::vector<PortalDefinition> Portals;

    /// From the segment that queued the tile last.
    std::string Segment;
    float MinSpawn = 0;
    float MaxSpawn = 0;
};
