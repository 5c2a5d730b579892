#pragma once

#include "menus/stack/IMenu.h"
#include "missions/xp/XPRewardObject.h"

/// The overlay behind the top bar's XP counter: the player's level and what the next one brings.
class XPMenu : public IMenu {
public:
    static inline Handle<XPMenu> instance;

    static void Assemble();

    void Show() override;

private:
    void Bind(const Layout& layout) override;

    XPRewardObject::Cards XPRewardObjects;
    Handle<Image> XPSlider;
    Handle<Text> levelText, levelProgressText, currentMultiText;
    Handle<SceneObject> m_NoMoreRewards;
};
