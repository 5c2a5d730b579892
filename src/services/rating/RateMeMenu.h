#pragma once

#include "platform/scene/Component.h"

/// Asks, once, whether the player enjoys the game, and then for a rating in the store.
class RateMeMenu : public Component {
public:
    static void Assemble();

    bool IsShowing() const;
    void ShowRateMePanel();
    /// Pays a few gems, whatever the next answer is.
    void ShowSecondScreen();
    void ConfirmRating();
    void CloseRateMeFirst() { Close("Closed_On_First_Screen"); }
    void CloseRateMeSecond() { Close("Closed_On_Second_Screen"); }
    /// Answers No on the screen that shows.
    void Decline();

private:
    void ShowScreen(bool first);
    void Close(const char* step);

    Handle<SceneObject> Panel, firstHolder, secondHolder;
};
