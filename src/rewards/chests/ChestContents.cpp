/*
 * Rolls the three cards of a chest by its type, with separate draws for the amounts and for the
 * kind of the third card.
 */
#include "rewards/chests/ChestContents.h"

#include "platform/core/Random.h"

namespace {

using enum ChestOpening::REWARDTYPE;

/// One time in five.
bool IsLucky() {
    // The upper bound is exclusive, so 8 and 9 win out of 0 to 9.
    return Random::Range(0, 10) >= 8;
}

bool Toss() {
    return Random::Range(0, 2) == 1;
}

ChestCardContent Coins(int usual, int lucky) {
    return IsLucky() ? ChestCardContent{COINS, lucky, "coinPile"} : ChestCardContent{COINS, usual, "coinStack"};
}

ChestCardContent Gems(int usual, int lucky) {
    return IsLucky() ? ChestCardContent{GEM, lucky, "gemPile"} : ChestCardContent{GEM, usual, "gem"};
}

ChestCardContent Experience(int amount) {
    return {XP, amount, "xp"};
}

ChestCardContent ScratchCards(int count) {
    return {SCRATCHCARD, count, "scratchCard"};
}

}  // namespace

std::array<ChestCardContent, 3> RollChestContents(ChestOpening::CHESTTYPE chestType) {
    if (chestType == ChestOpening::CHESTTYPE::AD) return {Coins(750, 1000), {GEM, 1, "gemPile"}, Experience(3)};
    if (chestType == ChestOpening::CHESTTYPE::GEM) {
        // The third card is 3 scratch cards half the time, and otherwise 60 or 75 XP, a quarter
        // each.
        return {Coins(25000, 30000), Gems(20, 25), Toss() ? ScratchCards(3) : Experience(Toss() ? 60 : 75)};
    }
    // Coins and gems draw their luck separately, so 2000 coins can come with 2 gems.
    return {Coins(1500, 2000), Gems(2, 3), Toss() ? ScratchCards(1) : Experience(10)};
}
