/*
 * Describes the program and its machine, keeps the request to quit and passes links on to the
 * desktop. Quit only sets a flag, which the engine's loop looks at between frames.
 */
#include "platform/device/Application.h"

#include <csignal>

#include <SDL.h>
#include <sys/utsname.h>

#include "platform/core/Log.h"
#include "platform/core/Strings.h"

namespace {

// Written from signal handlers, which may touch hardly anything but a flag of this type.
volatile std::sig_atomic_t quitting = 0;

utsname System() {
    utsname system{};
    uname(&system);
    return system;
}

bool IsLink(const std::string& url) {
    constexpr std::array Schemes{"http://", "https://", "mailto:", "market://"};
    return std::ranges::any_of(
        Schemes, [lower = Strings::ToLower(url)](const char* scheme) { return lower.starts_with(scheme); });
}

}  // namespace

std::string Application::Version() {
    return MARIGOLD_VERSION;
}

std::string Application::DeviceModel() {
    return fmt::format("Desktop {}", System().machine);
}

std::string Application::OperatingSystem() {
    return fmt::format("{} {}", System().sysname, System().release);
}

int Application::MemoryMegabytes() {
    return SDL_GetSystemRAM();
}

void Application::Quit() {
    quitting = 1;
}

bool Application::IsQuitting() {
    return quitting != 0;
}

void Application::OpenUrl(const std::string& url) {
    if (!IsLink(url)) {
        Log::Warning("Application: \"{}\" is not a link that can be opened", url);
        return;
    }
    Log::Info("Application: opening {}", url);
    // Raised before the desktop is asked, so listeners also hear of links that then fail to open
    // or have no window.
    UrlOpened.Raise(url);
    if (m_HasWindow && SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("Application: the link did not open ({})", SDL_GetError());
}
