#pragma once

#include "world/pickups/PooledPickup.h"
#include "world/pickups/PortalType.h"

/// A pooled portal model lying on a cell. The portal that the runner passes through is PortalClass.
class PortalObject : public PooledPickup<PortalType> {
public:
    using PooledPickup::PooledPickup;
};
