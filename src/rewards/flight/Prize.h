#pragma once

/// An amount of something that the profile counts.
struct Prize {
    enum class Kind { Coins, Gems, XP, ScratchCards, Hoverboards, VideoChests };

    Kind kind = Kind::Coins;
    int amount = 0;

    void Pay() const;
};
