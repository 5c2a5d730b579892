#pragma once

#include <string_view>

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

/// Passes a button's click on as an event that names its sender.
class ButtonEventHandler : public Component {
public:
    using BtnEventHandle = Signal<ButtonEventHandler*>;

    BtnEventHandle onTouchUpInside;

    virtual void OnTouchUpInside() { onTouchUpInside.Raise(this); }
    /// Bind the button's click to this.
    void OnClick() { OnTouchUpInside(); }
};

/// Base of a component that serves several buttons by their names.
class QLButtonHandler : public Component {
public:
    virtual void MouseUp(std::string_view buttonName) = 0;
    virtual void MouseDown(std::string_view /*buttonName*/) {}
};
