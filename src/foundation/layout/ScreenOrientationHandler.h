#pragma once

#include "foundation/scene/Singleton.h"
#include "platform/device/Screen.h"

/// Tells its listeners when the view has turned. It watches only where both ways of holding the device are allowed.
/// Once the application is quitting, its operations do nothing.
class ScreenOrientationHandler : public Singleton<ScreenOrientationHandler> {
public:
    static ScreenOrientation screenOrientation() { return Screen::Orientation(); }

    static void AddListener(const Tracked* listener, std::function<void(ScreenOrientation)> action);
    static void RemoveListener(const Tracked* listener);
    static void RemoveAllListeners();

private:
    void Constructor() override;
    Routine Watch();

    static inline ScreenOrientation lastScreenOrientation = ScreenOrientation::Portrait;
    Signal<ScreenOrientation> OnScreenOrientationChange;
};
