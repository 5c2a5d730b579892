/*
 * Checks the orientation at intervals in a routine and raises a signal when it differs from the
 * last one stored. The static operations reach that signal through the single instance.
 */
#include "foundation/layout/ScreenOrientationHandler.h"

#include "foundation/debug/FileLogger.h"
#include "platform/core/EnumNames.h"

namespace {

constexpr float SecondsBetweenChecks = 0.2f;

}  // namespace

void ScreenOrientationHandler::AddListener(const Tracked* listener, std::function<void(ScreenOrientation)> action) {
    if (!Quitting()) Instance()->OnScreenOrientationChange.Connect(listener, std::move(action));
}

void ScreenOrientationHandler::RemoveListener(const Tracked* listener) {
    if (!Quitting()) Instance()->OnScreenOrientationChange.Disconnect(listener);
}

void ScreenOrientationHandler::RemoveAllListeners() {
    if (!Quitting()) Instance()->OnScreenOrientationChange.DisconnectAll();
}

void ScreenOrientationHandler::Constructor() {
    Object().KeepAcrossScenes();
    // Stored before the watch begins, so the orientation at the start is not reported as a change.
    lastScreenOrientation = screenOrientation();
    // The two flags are read only here.
    if (Screen::rotatesToPortrait && Screen::rotatesToLandscape) StartRoutine(Watch());
}

Routine ScreenOrientationHandler::Watch() {
    while (true) {
        if (const ScreenOrientation current = screenOrientation(); current != lastScreenOrientation) {
            FileLogger::LogToFile("Screen Orientation changed to: {0}", EnumName(current));
            OnScreenOrientationChange.Raise(current);
            // Stores the value that was reported, so a turn during the listeners' calls is found
            // at the next check.
            lastScreenOrientation = current;
        }
        co_await Seconds(SecondsBetweenChecks);
    }
}
