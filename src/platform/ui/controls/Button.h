#pragma once

#include "platform/ui/controls/PointerArea.h"

/// Clicks when a finger comes down and goes up on it. It dips while pressed and is grey while not interactable.
class Button : public PointerArea {
public:
    /// Raised for every button, before its own handlers.
    static inline Signal<Button&> AnyClicked;

    Signal<> onClick;
    /// Off for a button that should look the same in every state, such as a whole screen that can be tapped.
    bool showsState = true;

    /// As a finger would; nothing happens while it is not interactable.
    void Click();

    void ChangeLook(Look& look, bool drawing) const override;

protected:
    virtual void Clicked() {}

private:
    void Released(bool inside) override;
    bool YieldsDrags() const override { return true; }
};
