#pragma once

#include <cstdint>
#include <stdexcept>

/// The game's one source of chance. The same seed gives the same draws on every machine.
class Random {
public:
    static void Seed(std::uint64_t seed);

    /// From `min` up to but not including `max`; `min` when the range is empty.
    static int Range(int min, int max);
    /// From `min` up to and including `max`.
    static float Range(float min, float max);
    /// From 0 up to and including 1.
    static float Value();

    /// One element of a list that is not empty.
    template <class List>
    static auto& Pick(List& list) {
        if (list.empty()) throw std::out_of_range("Drew from an empty list");
        return list[Range(0, static_cast<int>(list.size()))];
    }
};
