#pragma once

#include "menus/stack/ScalingPopup.h"

/// Invites the player to connect to Facebook, from the main menu. There is no sign-in, so the wish is only noted.
class MenuFacebookPopupMainMenu : public ScalingPopup {
public:
    static MenuFacebookPopupMainMenu* Assemble() { return Load<MenuFacebookPopupMainMenu>("MenuFacebookPopup"); }

    virtual void ConnectButtonOnClick();

private:
    void Bind(const Layout& layout) override;
};

/// The same after a run; closing it leads on to the run's result.
class MenuFacebookPopup : public MenuFacebookPopupMainMenu {
public:
    static MenuFacebookPopup* Assemble() { return Load<MenuFacebookPopup>("MenuFacebookPopup"); }

    void ConnectButtonOnClick() override;

private:
    void OnClosed() override;
};
