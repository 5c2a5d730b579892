#pragma once

#include <string>

class CharacterData;

/// Something on sale for a while.
struct SaleItem {
    std::string Name, Icon;
    int SalePercentage = 0;
    int Days = 0, Hours = 0, Minutes = 0, Seconds = 0;
    /// The four above, in seconds.
    float Timer = 0;

    void CalculateTimeInSeconds() {
        Timer = static_cast<float>(Days * 86400.0 + Hours * 3600.0 + Minutes * 60.0 + Seconds);
    }
};

struct SaleCharacter : SaleItem {
    CharacterData* linkedCharacter = nullptr;
};

struct SaleCurrency : SaleItem {
    int amount = 0;
};
