#pragma once

#include <functional>

#include "menus/stack/IMenu.h"

/// A popup whose `Holder` grows into view, and shrinks away when its `BackButton` or the back key closes it.
class ScalingPopup : public IMenu {
public:
    void Show() override;
    void OnBackButtonPressed() override { BackButtonOnClick(); }

    /// Ignored while it is growing or shrinking.
    void BackButtonOnClick();
    void ResetForAnimation();
    Routine AnimatedShow();
    Routine AnimatedHide(std::function<void()> finishAction);

protected:
    void Bind(const Layout& layout) override;
    /// Runs once it has shrunk away, and pops it.
    virtual void OnClosed();

private:
    Routine ScaleTo(float scale);

    Handle<SceneObject> Holder;
    bool isAnimating = false;
};
