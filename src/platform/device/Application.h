#pragma once

#include <string>

#include "platform/core/Signal.h"

/// The running program and the machine under it.
class Application {
public:
#ifdef NDEBUG
    static constexpr bool IsDebugBuild = false;
#else
    static constexpr bool IsDebugBuild = true;
#endif

    static inline int qualityLevel = 1;
    /// Raised for every link that is opened.
    static inline Signal<const std::string&> UrlOpened;

    static std::string Version();
    static std::string DeviceModel();
    static std::string OperatingSystem();
    static int MemoryMegabytes();

    /// Ends the program after this frame, as closing the window does. Safe in a signal handler.
    static void Quit();
    static bool IsQuitting();
    static bool HasFocus() {
        return m_HasFocus;
    }

    /// Hands an http, https, mailto or market link to the desktop, never through a shell; anything else is logged and
    /// refused. Without a window nothing is opened.
    static void OpenUrl(const std::string& url);

private:
    friend class Engine;

    static inline bool m_HasFocus = true;
    static inline bool m_HasWindow = false;
};
