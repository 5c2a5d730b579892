#pragma once

#include <array>

#include "rewards/chests/ChestOpening.h"

/// What one card of a chest holds.
struct ChestCardContent {
    ChestOpening::REWARDTYPE type;
    int value;
    const char* icon;
};

/// Coins, gems, and then either XP or scratch cards.
std::array<ChestCardContent, 3> RollChestContents(ChestOpening::CHESTTYPE chestType);
