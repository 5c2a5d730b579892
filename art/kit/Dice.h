#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <string_view>

#include "kit/Vectors.h"

/// Seeded random numbers, so that every bake gives the same models.
class Dice {
public:
    explicit Dice(uint32_t seed) : m_State(seed) {}
    explicit Dice(std::string_view name);
    /// The same place and seed always roll alike, which keeps corners that triangles share together.
    Dice(Vec3 place, uint32_t seed);

    float operator()(float low, float high);
    /// Between -reach and reach.
    float Spread(float reach) { return (*this)(-reach, reach); }
    int Below(int count) { return int(Next() % uint32_t(count)); }
    bool Chance(float share) { return (*this)(0, 1) < share; }
    uint32_t Next();

    template <class Choices>
    auto Pick(const Choices& choices) {
        return *(std::begin(choices) + Below(int(std::size(choices))));
    }
    template <class T>
    T Pick(std::initializer_list<T> choices) {
        return choices.begin()[Below(int(choices.size()))];
    }

private:
    uint32_t m_State;
};
