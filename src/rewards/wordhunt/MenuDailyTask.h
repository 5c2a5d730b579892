#pragma once

#include "menus/stack/IMenu.h"

class ScrollView;
class Text;

/// The word screen: today's word with the letters found so far, and the 30 reward days. Shown or not, it starts the
/// next word when that is due between runs.
class MenuDailyTask : public IMenu {
public:
    static void Assemble();

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ShowLetters();
    /// Removes the tiles, so that ShowLetters makes the next word's.
    void ClearLetters();

    void BackButtonOnClick();
    void ShowShop();
    void ReturnToMainMenu();
    void ShoppingListPressed();

private:
    void Bind(const Layout& layout) override;
    void StartStep() override;
    void FrameStep() override;
    void OnQuit() override;

    void MakeRoomForBanner();
    void WaitForNextWord();
    Routine ScrollToNextDay();

    /// The back tiles spell the word faintly; a front tile covers each letter that is found.
    Handle<SceneObject> WoDBack, WoDFront;
    std::vector<Handle<SceneObject>> lettersBack, lettersFront;
    Handle<SceneObject> CompletedText, m_Hint;
    Handle<Text> m_Countdown;
    Handle<ScrollView> m_Days;
    Handle<UiRect> bottomPanel;
    Vec2 origBottomPanelPos{0};
};
