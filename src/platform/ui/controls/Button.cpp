/*
 * Turns a release inside the button into a click, and shows its state through the look.
 */
#include "platform/ui/controls/Button.h"

namespace {

constexpr float PressedScale = 0.95f;
constexpr float PressedDip = 3;
constexpr Colour PressedTint{0.88f, 0.88f, 0.9f};

}  // namespace

void Button::Click() {
    if (!interactable) return;
    AnyClicked.Raise(*this);
    Clicked();
    onClick.Raise();
}

void Button::Released(bool inside) {
    if (inside) Click();
}

void Button::ChangeLook(Look& look, bool drawing) const {
    // Asking sees the resting look, so the area that can be hit does not shrink under the finger.
    if (!drawing || !showsState) return;
    if (!interactable) look.greyness = 1;
    if (!IsPressed()) return;
    look.scale *= PressedScale;
    look.offset.y -= PressedDip;
    look.tint = look.tint * PressedTint;
}
