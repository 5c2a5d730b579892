/*
 * Holds the table of the wheel's prizes and finds a row either by a roll or by its prize.
 */
#include "rewards/wheel/WheelPrize.h"

namespace {

using enum MenuWheelSpin::PRIZES;
using enum Prize::Kind;

// Rows must stay in rising order of lastRoll for the search. The gap to the row before is the
// chance in a hundred: 30 to 49 gives 1000 coins 20, and 99 alone gives the jackpot 1.
constexpr std::array<WheelPrize, 8> Prizes{{
    {29, COINS750, "750 Coins", "coin", 405, {Coins, 750}},
    {49, COINS1000, "1000 Coins", "coinStack", 225, {Coins, 1000}},
    {59, COINS2500, "2500 Coins", "coinPile", 450, {Coins, 2500}},
    {79, GEM1, "1 Gem", "gem", 485, {Gems, 1}},
    {84, GEM2, "2 Gems", "gem", 270, {Gems, 2}},
    {94, FREECHEST, "A Free Chest", "chestVideo", 315, {VideoChests, 1}},
    {98, COINS5000, "5000 Coins", "coinPile", 180, {Coins, 5000}},
    {99, JACKPOT, "JACKPOT!!! 10000 Coins", "coinBag", 360, {Coins, 10000}},
}};

}  // namespace

const WheelPrize& WheelPrize::ForRoll(int roll) {
    // Finds the first row whose lastRoll is not below the roll, so 30 lands on the row of 49. The
    // cap keeps a larger roll from running off the end.
    return *std::ranges::lower_bound(Prizes, std::min(roll, Prizes.back().lastRoll), {}, &WheelPrize::lastRoll);
}

const WheelPrize& WheelPrize::Of(MenuWheelSpin::PRIZES id) {
    // The result is used unchecked, so each enumerator of PRIZES needs a row.
    return *std::ranges::find(Prizes, id, &WheelPrize::id);
}
