#pragma once

#include <functional>

#include "menus/stack/IMenu.h"

/// The first-play menu, on which a new player picks the boy or the girl and starts running. It sends a returning player
/// on to the main menu. Make one with `IMenu::Load<MenuMain>("MenuMain")`.
class MenuMain : public IMenu {
public:
    static constexpr int ADVERT_HEIGHT_OFFSET = 0;

    static inline bool ShownMenuBefore = false;
    static inline bool loading = false;

    void Show() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void TapToPlayOnClick(bool isGirl);
    void SettingsButtonOnClick();
    void OnLogoClick();

    /// Stands the two heroes side by side; the girl appears a moment after the boy.
    void CreateCharacterModels();
    Routine MoveBottomButtons(Vec3 pos);

private:
    void Bind(const Layout& layout) override;

    void ShowLoading(bool show);
    Routine FakeLoading();
    void AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);
    Routine PlayTap();
    Routine Activate();

    Handle<SceneObject> TapToPlayObject, TitleObject, SettingsObject, Preloader, LoadingText, wobbleTween;
    /// Each carries its board.
    Handle<SceneObject> m_GirlObject, m_BoyObject;
    bool m_Animating = false;
    bool movingButtons = false;
};
