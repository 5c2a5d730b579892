/*
 * Adds the amount to the stored balance that the prize's kind selects; the array must keep the
 * order of the kind's values, which index it unchecked.
 */
#include "rewards/flight/Prize.h"

#include "profile/PlayerData.h"

void Prize::Pay() const {
    // By kind.
    const std::array<Stored<int>*, 6> balances{&PlayerData::Coins,      &PlayerData::Gems,
                                               &PlayerData::currentXP,  &PlayerData::ScratchCards,
                                               &PlayerData::Hoverboard, &PlayerData::ChestAdNumber};
    *balances[static_cast<size_t>(kind)] += amount;
}
