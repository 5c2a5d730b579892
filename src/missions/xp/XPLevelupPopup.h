#pragma once

#include "menus/stack/IMenu.h"
#include "missions/xp/XPRewardObject.h"

/// Celebrates one level gained, and pays its rewards as it opens.
class XPLevelupPopup : public IMenu {
public:
    static inline Handle<XPLevelupPopup> instance;

    static void Assemble();

    void Show() override;

private:
    void Bind(const Layout& layout) override;
    Routine ShowAnimation();

    XPRewardObject::Cards XPRewardObjects;
    Handle<Image> XPSlider, ray;
    Handle<Text> levelText, levelProgressText, progressBarMulti;
    Handle<UiRect> mainHolder;
    Vec2 titleTargetPos;
};
