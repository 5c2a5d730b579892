#pragma once

#include <string>
#include <vector>

#include "app/sturdy/Sturdy.h"
#include "driver/Driver.h"

/// Taps, drags, swipes, presses keys and changes the focus by chance, and logs what it does.
class Monkey {
public:
    explicit Monkey(int seed) : m_Dice(seed) {}

    /// The buttons that a finger can reach now.
    static std::vector<WidgetInfo> Buttons();

    /// One input, and a few frames after it.
    void Act();

private:
    std::string DoSomething();
    Vec2 Anywhere();

    Dice m_Dice;
    Driver m_Driver;
};
