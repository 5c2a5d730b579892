/*
 * Holds the table of scratch card prizes and finds one by a random roll or by its id.
 */
#include "rewards/scratchcards/ScratchPrize.h"

namespace {

using enum ScratchcardMenu::REWARD;
using enum Prize::Kind;

/// In the order of their ids.
constexpr std::array<ScratchPrize, 10> Prizes{{
    {19, COINS250, "250 COINS", "coin", {Coins, 250}},
    {34, COINS500, "500 COINS", "coinStack", {Coins, 500}},
    {44, COINS750, "750 COINS", "coinStack", {Coins, 750}},
    {49, COINS1000, "1000 COINS", "coinPile", {Coins, 1000}},
    {64, GEM1, "GEM", "gem", {Gems, 1}},
    {74, XP5, "5 XP", "xp", {XP, 5}},
    {84, XP10, "10 XP", "xp", {XP, 10}},
    {89, XP15, "15 XP", "xp", {XP, 15}},
    {94, XP20, "20 XP", "xp", {XP, 20}},
    {99, HOVERBOARD1, "HOVERBOARD", "hoverboard", {Hoverboards, 1}},
}};

}  // namespace

// Takes the first prize whose lastRoll is not below the roll: 19 wins 250 coins, 20 wins 500.
// Rolls above 99 count as 99, so the search always finds one.
const ScratchPrize& ScratchPrize::ForRoll(int roll) {
    return *std::ranges::lower_bound(Prizes, std::min(roll, Prizes.back().lastRoll), {}, &ScratchPrize::lastRoll);
}

const ScratchPrize& ScratchPrize::Of(ScratchcardMenu::REWARD id) {
    return Prizes.at(static_cast<size_t>(id));
}
