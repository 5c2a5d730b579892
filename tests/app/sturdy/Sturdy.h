#pragma once

#include <cstdlib>
#include <random>

/// The tests in this folder are short by default. tools/soak sets MARIGOLD_SOAK to run them at full length.
inline int Length(int brief, int full) {
    return std::getenv("MARIGOLD_SOAK") ? full : brief;
}

/// Chance for a test, apart from the game's own.
class Dice {
public:
    explicit Dice(int seed) : m_Generator(seed) {}

    /// From 0 up to but not including `count`.
    size_t Below(size_t count) { return m_Generator() % count; }
    float Share() { return static_cast<float>(Below(1000)) / 1000; }
    template <class List>
    auto& Pick(List& list) {
        return list[Below(std::size(list))];
    }

private:
    std::mt19937 m_Generator;
};
