#pragma once

#include "menus/stack/IMenu.h"

/// Explains that gems buy a revive, and gives enough for one, once.
class MenuFreeGemsInfoPanel : public IMenu {
public:
    static MenuFreeGemsInfoPanel* Assemble() { return Load<MenuFreeGemsInfoPanel>("MenuFreeGemsInfoPanel"); }

    void Show() override;
    void ButtonGetFreeGemsOnClick();

private:
    void Bind(const Layout& layout) override;
    Routine AnimatedShow();

    Handle<SceneObject> ScaleParent;
    bool m_Animating = false;
};
