#pragma once

#include "menus/stack/IMenu.h"

class Button;
class KTAdRewards;

/// The main menu, at the bottom of the stack. Most of its buttons appear once the chest tutorial is done.
class MenuMain2 : public IMenu {
public:
    static void Assemble();

    Handle<Button> ChestsButton;
    Handle<KTAdRewards> ktAdRewards;
    bool hasOpenedCharSelect = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;
};
