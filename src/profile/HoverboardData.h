#pragma once

#include <vector>

#include "profile/Catalogue.h"
#include "profile/CatalogueEntry.h"

/// A hoverboard: its price and whether the player owns it. `CharacterId` is the board's id.
class HoverboardData : public CatalogueEntry, public Catalogue<HoverboardData> {
public:
    static constexpr const char* CatalogueFile = "data/boards.json";

    /// In coins; a negative price is in gems.
    int Price = 0;

    explicit HoverboardData(const Json& fields) : CatalogueEntry(fields), Price(fields["Price"].AsInt()) {}

    static std::deque<HoverboardData>& BikeDataList() { return All(); }
    /// The entry of PlayerData::BikeSelected.
    static HoverboardData& Selected();
    /// -1 for an unknown board.
    static int GetPriceForType(int type);
    static bool GetIsSpecialCostume(int type);
    static std::vector<HoverboardData*> GetOrderedCharacters() { return {}; }

    /// A free board is unlocked, in the store too, by the first ask.
    bool IsUnlocked();
    bool IsEquipped() const;
    void Unlock() { WriteUnlock(); }
    /// Flushes the store. Does nothing while the board is locked.
    void SetAsSelected();
    void UnlockAndSelect();
};
