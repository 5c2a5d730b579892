#pragma once

#include "menus/stack/IMenu.h"

class Text;

/// The frame of a wall of partners' offers: the balances on a bar above, and the way back on one below.
class MenuGetJar : public IMenu {
public:
    static MenuGetJar* Assemble() { return Load<MenuGetJar>("MenuGetJar"); }

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

private:
    void Bind(const Layout& layout) override;
    void PutAway();
    void TweenTo(bool shown);
    Routine AnimatedHide();

    Handle<SceneObject> TopAnchorOffsetObject, BottomAnchorOffsetObject;
    Handle<UiRect> BackgroundSprite;
    Handle<Text> CurrentCoinsLabel, CurrentGemsLabel;
    bool m_AnimatingMenu = false;
};
