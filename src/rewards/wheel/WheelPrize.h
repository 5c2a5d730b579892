#pragma once

#include "rewards/flight/Prize.h"
#include "rewards/wheel/MenuWheelSpin.h"

/// One sector of the wheel.
struct WheelPrize {
    /// The greatest roll, of 0 to 99, that wins it.
    int lastRoll;
    MenuWheelSpin::PRIZES id;
    const char* text;
    const char* icon;
    /// Degrees beyond the run-up. They must agree with the face in "ui/MenuWheelSpin.json".
    int stopDistance;
    Prize payout;

    static const WheelPrize& ForRoll(int roll);
    static const WheelPrize& Of(MenuWheelSpin::PRIZES id);
};
