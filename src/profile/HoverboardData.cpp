/*
 * Answers questions about a board's price and ownership and stores the selected board. Lookups by
 * id accept unknown boards, except Selected, which throws for one.
 */
#include "profile/HoverboardData.h"

#include "profile/PlayerData.h"

HoverboardData& HoverboardData::Selected() {
    return GetDataForType(PlayerData::BikeSelected);
}

int HoverboardData::GetPriceForType(int type) {
    const HoverboardData* board = GetDataForID(type);
    return board ? board->Price : -1;
}

bool HoverboardData::GetIsSpecialCostume(int type) {
    const HoverboardData* board = GetDataForID(type);
    return board && board->IsSpecial;
}

bool HoverboardData::IsUnlocked() {
    // Writes once per process at most, since the write sets isUnlocked.
    if (IsFree && !isUnlocked) Unlock();
    return ReadUnlock();
}

bool HoverboardData::IsEquipped() const {
    return PlayerData::BikeSelected == CharacterId;
}

void HoverboardData::SetAsSelected() {
    // This test may itself store a free board's unlock, which the flush below then saves too.
    if (!IsUnlocked()) return;
    PlayerData::BikeSelected = CharacterId;
    PlayerData::SaveAll();
}

void HoverboardData::UnlockAndSelect() {
    Unlock();
    SetAsSelected();
}
