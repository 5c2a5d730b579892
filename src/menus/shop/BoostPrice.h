#pragma once

/// What a hoverboard, a score boost or a super boost costs, in coins.
constexpr int BoostPrice = 500;

/// The shop and the HUD never take a player's last coin for a boost.
constexpr bool CanAffordBoost(int coins) {
    return coins > BoostPrice;
}
