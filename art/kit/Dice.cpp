#include "kit/Dice.h"

Dice::Dice(std::string_view name) : m_State(0) {
    for (char letter : name) m_State = Next() ^ uint8_t(letter);
}

Dice::Dice(Vec3 place, uint32_t seed) : m_State(seed) {
    // The odd offset keeps round coordinates away from the edges of the grid.
    for (int axis = 0; axis < 3; ++axis) m_State = Next() ^ uint32_t(std::lround(place[axis] * 200 + 0.137f));
}

float Dice::operator()(float low, float high) {
    return low + (high - low) * float(Next() >> 8) / float(1 << 24);
}

uint32_t Dice::Next() {
    uint32_t bits = m_State += 0x9e3779b9u;
    bits = (bits ^ bits >> 16) * 0x85ebca6bu;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35u;
    return bits ^ bits >> 16;
}
