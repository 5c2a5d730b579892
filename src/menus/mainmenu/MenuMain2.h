#pragma once

#include "menus/stack/IMenu.h"

class KTAdRewards;
class Text;

/// The main menu, at the bottom of the stack. All its buttons but Play appear once the chest tutorial is done.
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

    void TapToPlayOnClick();
    void DailyButtonOnClick();
    void CharactersButtonOnClick();
    void ShopButtonOnClick();
    void MissionPageOnClick();
    void WatchVideoBttnClick();
    void BoardsOnClick();
    void MoreGamesOnClick();
    void FreeCharOnClick();
    void LeaderboardOnClick();
    void OnQuitButtonPressed();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;
    void OnQuit() override;

    void ShowUnlockedFeatures();

    Handle<Text> HighscoreText;
    /// Holds every button that the chest tutorial unlocks.
    Handle<SceneObject> m_Features;
    /// The hint that leads to that tutorial takes the logo's place.
    Handle<SceneObject> m_ChestHint, m_Logo;
    Handle<SceneObject> FreeCharButton, wheelAlert, CharacterAlert;
    /// These two stand in the world, beside the hero.
    Handle<SceneObject> freeXPChestOpen, freeXPChestClosed;
    bool createdCharacter = false;
};
