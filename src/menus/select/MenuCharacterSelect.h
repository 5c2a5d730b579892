#pragma once

#include "menus/stack/IMenu.h"

/// Browses, buys and equips characters and hoverboards.
class MenuCharacterSelect : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void OnBackButtonPressed() override;

    void CharactersOnClick();
    void BikesOnClick();
    void SetEquipText(int id, int costumeId, bool FromCharacter);
    /// Buys or equips what is on show.
    void EquipOnPress(bool fromDoubleClick);
};
