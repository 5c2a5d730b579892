#pragma once

#include <array>
#include <vector>

#include "profile/Catalogue.h"
#include "profile/CatalogueEntry.h"

class Image;
class Text;

/// A playable character: its prices, its perks and whether the player owns it. Costumes share one unlock.
class CharacterData : public CatalogueEntry, public Catalogue<CharacterData> {
public:
    /// One upgrade bar.
    struct Powerups {
        int defaultLevel = 0, maxLevel = 0, currentLevel = 0;
        std::vector<int> Prices;
        std::vector<float> Lengths;
        Handle<Text> PriceTextFront, PriceTextBack;
        std::vector<Handle<Image>> EmptyLevels, FullLevels;

        /// Brings the labels and the bar up to date.
        void SetPrice() const;
        void Reset() { currentLevel = defaultLevel; }
    };

    static constexpr const char* CatalogueFile = "data/characters.json";

    /// By costume, and never empty. In coins unless one of the three flags says otherwise.
    std::vector<int> Price;
    bool isPremiumCurrency = false, isCharacterTokens = false, isHouseUnlockable = false;

    int MultiplierBonus = 0;
    bool doublesChests = false;
    float Seconds_Magnet = 10, Seconds_DoubleCoins = 10, Seconds_Hoverboard = 25, Seconds_DoubleJump = 10;
    /// Magnet, double jump, score doubler, glider and boost.
    std::array<Powerups, 5> powerups;

    explicit CharacterData(const Json& fields);

    static std::deque<CharacterData>& CharacterDataList() { return All(); }
    /// The entry of PlayerData::CharacterSelected.
    static CharacterData& Selected();

    bool IsUnlocked(int costume);
    bool IsEquipped(int costume) const;
    void Unlock(int costume);
    /// Flushes the store. Does nothing while the costume is locked.
    void SetAsSelected(int costume);
    void UnlockAndSelect(int costume);

    /// The remote price of ids 5 to 8, else 0. One that is not positive is in gems, and marks this entry so.
    int GetCharacterCost(int characterID);
};
