#pragma once

#include <vector>

#include "platform/scene/Component.h"

class Image;
class Text;

/// The strip above the menus: experience, coins and gems, and the way to the settings. It follows the profile.
class Topbar : public Component {
public:
    static void Assemble();

    /// Where rewards fly to.
    Handle<Image> xpIcon, coinsIcon, gemsIcon;

    void UpdateCoins();
    void UpdateGems();
    void UpdateXP();
    void ShowTopbar();
    void HideTopbar();

    void ShowXP();
    void ShowSettings();
    /// Opens the shop, but only from the main menu, and not while a chest or a scratch card covers it.
    void OpenStore();

private:
    static bool CanOpenStore();

    void StartStep() override;
    void FrameStep() override;

    Handle<SceneObject> topbar;
    Handle<Text> xpText, coinsText, gemsText;
    /// The plus signs on the two counters.
    std::vector<Handle<SceneObject>> m_ShopSigns;
};

/// Marks the object that holds the top bar.
class TopBarManager : public Component {};
