#pragma once

#include "rewards/flight/Prize.h"
#include "rewards/scratchcards/ScratchcardMenu.h"

/// What a scratch card can hide.
struct ScratchPrize {
    /// The greatest roll, of 0 to 99, that wins it.
    int lastRoll;
    ScratchcardMenu::REWARD id;
    const char* text;
    const char* icon;
    Prize payout;

    static const ScratchPrize& ForRoll(int roll);
    static const ScratchPrize& Of(ScratchcardMenu::REWARD id);
};
