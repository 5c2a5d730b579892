#pragma once

#include "world/pickups/PooledPickup.h"
#include "world/pickups/PowerUpType.h"

/// A power-up or a letter lying on a cell.
class PowerUpObject : public PooledPickup<PowerUpType> {
public:
    using PooledPickup::PooledPickup;
};
