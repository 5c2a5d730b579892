#pragma once

#include "menus/stack/IMenu.h"

// TODO(rewards): only what others call so far.
class ChestOpening : public IMenu {
public:
    enum class CHESTTYPE { COIN, AD, GEM };
    enum class REWARDTYPE { COINS, GEM, XP, SCRATCHCARD };
    CHESTTYPE chestType = CHESTTYPE::COIN;
    void DoubleReward() {}
};
