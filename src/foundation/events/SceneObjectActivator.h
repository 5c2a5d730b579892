#pragma once

#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

/// Base of a component T that any code can open, without holding it and even before it exists.
template <class T>
class SceneObjectActivator : public Component {
public:
    /// Opens every T there is. Unless `showNow`, the opening stays pending until one has opened.
    static void Activate(bool showNow = false) {
        if (!showNow) activate = true;
        OnOpenInvoke.Raise();
    }

protected:
    void CreationStep() override {
        OnOpenInvoke.Connect(this, &SceneObjectActivator::Open);
        if (activate) Open();
    }
    /// An override shows the component, and calls this.
    virtual void Open() { activate = false; }

private:
    static inline bool activate = false;
    static inline Signal<> OnOpenInvoke;
};

/// Base of a popup that is opened that way.
template <class T>
class PopUpActivator : public SceneObjectActivator<T> {};
