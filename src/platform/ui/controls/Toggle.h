#pragma once

#include "platform/ui/controls/Button.h"

/// A button that is on or off. It shows its child named "On" or the one named "Off", where it has them.
class Toggle : public Button {
public:
    Signal<bool> onValueChanged;

    bool IsOn() const { return m_On; }
    /// Raises `onValueChanged` if that is a change.
    void SetOn(bool on);
    void SetOnSilently(bool on);

private:
    void Clicked() override { SetOn(!m_On); }

    bool m_On = false;
};
