#pragma once

#include <string>

#include "platform/ui/controls/PointerArea.h"

/// A line that the player types after tapping it. It shows its text in the Text named "Label" below it, and the object
/// named "Placeholder" while it is empty. While it has the focus, the game sees no keys.
class TextField : public PointerArea {
public:
    std::string text;
    /// In characters.
    int maxLength = 64;
    bool digitsOnly = false;
    /// `onEndEdit` is raised by Return, Escape and a touch elsewhere.
    Signal<const std::string&> onValueChanged, onEndEdit;

    /// The field that has the focus, or none.
    static TextField* Focused();
    void Focus();
    void EndEdit();

    void Arrange() override;
    void Draw(Brush& brush) override;

private:
    /// Late, so that the key that ends the edit is not seen by the game in the same frame.
    void LateStep() override;
    void OnDisabled() override { EndEdit(); }
    void Released(bool inside) override;
    bool YieldsDrags() const override { return true; }
    void Type(const std::string& typed);
};
