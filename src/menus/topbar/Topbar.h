#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class Text;

/// The strip above the menus: experience, coins and gems, and the way to the settings. It follows the profile.
class Topbar : public Component {
public:
    static void Assemble();

    void UpdateCoins();
    void UpdateGems();
    void UpdateXP();
    void ShowTopbar();
    void HideTopbar();

    void ShowXP();
    void ShowSettings();
    /// Opens the shop, but only from the main menu.
    void OpenStore();

private:
    void StartStep() override;
    void FrameStep() override;

    Handle<SceneObject> topbar;
    Handle<Text> xpText, coinsText, gemsText;
    Handle<Button> settingsButton, XPButton, coinsButton, gemsButton;
};

/// Marks the object that holds the top bar.
class TopBarManager : public Component {};
