/*
 * Opens a window, or a surface without a display, with an OpenGL ES context, turns its events into
 * input and shows or saves what was drawn. The size is shared through Screen: a visible window is
 * fitted and opened at that size and afterwards reports its own size back, while an invisible one
 * is reopened to follow Screen. The graphics calls need the context that Open makes current, so
 * drawing and reading pixels come after it.
 */
#include "platform/device/Window.h"

#include <numeric>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include "platform/core/Strings.h"
#include "platform/device/Application.h"
#include "platform/device/Engine.h"
#include "platform/device/Screen.h"
#include "platform/input/Input.h"
#include "platform/render/Bitmap.h"
#include "platform/storage/Resources.h"

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int SmallestSide = 240;
constexpr int EdgeSamples = 4;
/// Kept free around a window that gave way to the display, for the window's frame and the desktop's panels.
constexpr int DisplayMargin = 80;

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{} ({})", what, SDL_GetError()));
}

/// The marigold in the task bar. A window without it still plays, so a missing picture is no failure.
void ShowIcon(SDL_Window* window) {
    constexpr int IconSide = 128;
    const auto svg = Resources::Read("icons/marigold.svg");
    std::optional<Bitmap> icon = svg ? Bitmap::FromSvg(*svg, IconSide, IconSide) : std::nullopt;
    if (!icon) return;
    // The surface borrows the bitmap's pixels, so the bitmap must outlive it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(icon->Data(), icon->Width(), icon->Height(), 32,
                                                             icon->Width() * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (surface) SDL_SetWindowIcon(window, surface.get());
}

// Left and right variants become one key, except for Shift, and the keypad's Enter and the back
// key stand in for Return and Escape. Other keys are looked up by SDL's name for them; without a
// match the event is dropped.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_LSHIFT: return Key::LeftShift;
        case SDLK_RSHIFT: return Key::RightShift;
        case SDLK_LCTRL:
        case SDLK_RCTRL: return Key::Control;
        case SDLK_LALT:
        case SDLK_RALT: return Key::Alt;
        case SDLK_LGUI:
        case SDLK_RGUI: return Key::Command;
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_AC_BACK: return Key::Escape;
        default: return Input::ParseKey(SDL_GetKeyName(code));
    }
}

std::optional<MouseButton> ButtonOf(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::Left;
        case SDL_BUTTON_RIGHT: return MouseButton::Right;
        case SDL_BUTTON_MIDDLE: return MouseButton::Middle;
        default: return std::nullopt;
    }
}

/// From the window's pixels, y down, to the view's, y up.
Vec2 ToView(Vec2 point) {
    // In a window of 1280 by 720 with a view 540 wide, the point (370, 0) at the top becomes (0,
    // 720).
    return Vec2(point.x, Screen::WindowSize().y - point.y) - Screen::Viewport().Min();
}

// The first display's area without its panels. When there is none to be had, the wanted size stays
// as it is and SDL centres the window.
std::optional<SDL_Rect> UsableArea() {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0 || area.w <= 0 || area.h <= 0) return std::nullopt;
    return area;
}

/// The largest size up to `size` that leaves the margin free in `area`.
glm::ivec2 FitInto(const SDL_Rect& area, glm::ivec2 size, WindowFit fit) {
    // The room is never less than the smallest side, even on a display under 320 pixels.
    const glm::ivec2 room = glm::max(glm::ivec2(area.w, area.h) - DisplayMargin, glm::ivec2(SmallestSide));
    switch (fit) {
        case WindowFit::Exact: break;
        case WindowFit::EachSide: return glm::min(size, room);
        case WindowFit::KeepShape: {
            // A whole number of the shape's smallest steps keeps it exact: 2:3 stays 2:3.
            const int unit = std::gcd(size.x, size.y);
            const glm::ivec2 step = size / unit;
            // 640 by 960 has the unit 320 and the step 2 by 3. In a room of 1200 by 640 that
            // allows min(320, 600, 213) = 213 steps, a window of 426 by 639. The unit as a bound
            // keeps the window from growing.
            const int steps = std::min({unit, room.x / step.x, room.y / step.y});
            if (steps > 0) return step * steps;
            // A size such as 641 by 959 has no common divisor, so not even one step fits that
            // room; it is scaled to about 427 by 640, its shape no longer exact.
            const float scale = std::min(static_cast<float>(room.x) / size.x, static_cast<float>(room.y) / size.y);
            return glm::ivec2(glm::vec2(size) * scale);
        }
    }
    return size;
}

/// The window's top left corner in the middle of the area, or in the area's corner for a window larger than it.
glm::ivec2 Middle(const SDL_Rect& area, glm::ivec2 size) {
    return glm::ivec2(area.x, area.y) + glm::max((glm::ivec2(area.w, area.h) - size) / 2, glm::ivec2(0));
}

bool HasRealDisplay() {
    // SDL can start with a driver that shows nothing. Ask only once the video subsystem is up:
    // before that the name is null, which a string_view cannot take.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

/// Waiting for the monitor is only of use when it runs at the game's own rate.
bool MonitorRunsAtSixty(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    // SDL gives the rate as a whole number, so a monitor at 59.94 Hz may appear as 59.
    return mode.refresh_rate == 59 || mode.refresh_rate == 60;
}

/// Multisampling is nearly free on a graphics card, and far too slow without one.
bool DrawsInSoftware() {
    // Needs a current context, so it can be asked only after Open.
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* name) { return Strings::Contains(device, name); });
}

}  // namespace

Window::Window(bool visible, WindowFit fit, std::string title) : m_Visible(visible), m_Title(std::move(title)) {
    // The override priority wins over an environment variable that names another driver.
    if (!visible) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Leaves SIGINT and SIGTERM to the program's own handlers.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Fingers are fed by HandleFinger; as mouse events too, each touch would count twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || (visible && !HasRealDisplay())) {
        throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
    }
    // These attributes act on windows and contexts created later, so they are set before Open.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (const auto area = visible ? UsableArea() : std::nullopt) {
        const glm::ivec2 size = FitInto(*area, Screen::WindowSize(), fit);
        Screen::SetWindowSize(size.x, size.y);
    }
    Open();
    if (!visible) return;

    // Only a running context can name its renderer, and the number of samples is fixed when a
    // window is created. So a plain window comes first and is replaced where smooth edges are
    // affordable.
    if (!DrawsInSoftware()) ReopenWithSmoothEdges();
    ShowIcon(m_Window);
    SDL_SetWindowMinimumSize(m_Window, SmallestSide, SmallestSide);
    // Belongs to the current context, so it follows the last reopening. At other rates the
    // engine's sleep alone sets the pace.
    SDL_GL_SetSwapInterval(MonitorRunsAtSixty(m_Window) ? 1 : 0);
    // The desktop may have granted another size than the one asked for.
    TakeSizeFromWindow();
}

Window::~Window() {
    SDL_GL_DeleteContext(m_Context);
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// Replaces the window, if there is one, by another at Screen's size. An existing context moves
// over to it, so textures and buffers survive a change of size. The old window is destroyed only
// when the new one works; after a failure it is still in place.
void Window::Open() {
    const glm::ivec2 size = Screen::WindowSize();
    const auto area = m_Visible ? UsableArea() : std::nullopt;
    const glm::ivec2 corner = area ? Middle(*area, size) : glm::ivec2(SDL_WINDOWPOS_CENTERED);
    SDL_Window* opened =
        SDL_CreateWindow(m_Title.c_str(), corner.x, corner.y, size.x, size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!opened) Fail("The window could not be opened");
    if (!m_Context) m_Context = SDL_GL_CreateContext(opened);
    if (!m_Context || SDL_GL_MakeCurrent(opened, m_Context) != 0) {
        SDL_DestroyWindow(opened);
        Fail("The game needs OpenGL ES 3.0");
    }
    if (SDL_Window* old = std::exchange(m_Window, opened)) SDL_DestroyWindow(old);
}

void Window::ReopenWithSmoothEdges() {
    const auto reopen = [this](int samples) {
        // The context has to match the new window's pixel format, so it cannot be carried over.
        // All that was made in it is lost, which is why this belongs before any loading of
        // graphics.
        SDL_GL_DeleteContext(std::exchange(m_Context, nullptr));
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        Open();
    };
    try {
        reopen(EdgeSamples);
    } catch (const std::runtime_error&) {
        // Without a format with that many samples the game settles for plain edges; a second
        // failure goes on to the caller.
        reopen(0);
    }
}

void Window::TakeSizeFromWindow() {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(m_Window, &size.x, &size.y);
    Screen::SetWindowSize(size.x, size.y);
}

void Window::PollEvents() {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    // Equal values mean that the two disagree: either the screen should stay awake while its saver
    // is enabled, or neither holds.
    if (Screen::keepAwake == (SDL_IsScreenSaverEnabled() == SDL_TRUE)) {
        Screen::keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
}

void Window::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: Application::Quit(); break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) TakeSizeFromWindow();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Engine::SetFocus(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Engine::SetFocus(false);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (const auto key = KeyOf(event.key.keysym.sym)) Input::FeedKey(*key, event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: Input::FeedText(event.text.text); break;
        case SDL_MOUSEMOTION: Input::FeedMouseMove(ToView({event.motion.x, event.motion.y})); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press lands under the pointer even if no motion
            // came before it.
            Input::FeedMouseMove(ToView({event.button.x, event.button.y}));
            if (const auto button = ButtonOf(event.button.button))
                Input::FeedMouseButton(*button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEWHEEL: Input::FeedWheel(event.wheel.preciseY); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        default: break;
    }
}

// Gives each finger a small number in place of SDL's id, kept from touch to release. A new finger
// takes the first free slot, and the list grows only when none is free: with 0 and 1 down, lifting
// 0 makes the next finger 0 again.
void Window::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but they do not point at places on the screen.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    auto slot = std::ranges::find(m_Fingers, std::optional(finger.fingerId));
    if (slot == m_Fingers.end()) slot = std::ranges::find(m_Fingers, std::optional<std::int64_t>());
    if (slot == m_Fingers.end()) slot = m_Fingers.emplace(slot);
    *slot = event.type == SDL_FINGERUP ? std::nullopt : std::optional(finger.fingerId);

    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    // SDL gives positions from 0 to 1, hence the window's size as a factor. On release the slot is
    // already free, yet its number still goes out with the end.
    Input::FeedFinger(static_cast<int>(slot - m_Fingers.begin()), phase,
                      ToView(Vec2(finger.x, finger.y) * Screen::WindowSize()));
}

void Window::BeginDrawing() {
    const glm::ivec2 size = Screen::WindowSize();
    glm::ivec2 present;
    SDL_GetWindowSize(m_Window, &present.x, &present.y);
    // A surface without a display cannot change its size, so it is replaced.
    if (!m_Visible && present != size) Open();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // Clearing obeys the scissor test and the depth mask, so what the last frame left of them is
    // undone first. The whole window is cleared, including the strips beside a portrait view.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0.09f, 0.08f, 0.16f, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Present() {
    // With no display there is nothing to swap, so this waits until the picture is complete.
    m_Visible ? SDL_GL_SwapWindow(m_Window) : glFinish();
}

// Reads the back buffer, so it must come before Present: after a swap the contents of that buffer
// are undefined.
void Window::SavePicture(const std::filesystem::path& file) const {
    const glm::ivec2 size = Screen::WindowSize();
    const size_t pitch = static_cast<size_t>(size.x) * 4;
    std::vector<std::uint8_t> pixels(pitch * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL's rows begin at the bottom and a PNG's at the top. Of five rows, 0 and 4 change
    // places, then 1 and 3, and row 2 stays.
    for (size_t top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&pixels[top * pitch], &pixels[top * pitch] + pitch, &pixels[bottom * pitch]);
    }
    // Blending may leave the alpha below 255, which would make the saved picture see-through.
    for (size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;

    const Surface picture(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, static_cast<int>(pitch),
                                                             SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!picture || IMG_SavePNG(picture.get(), file.c_str()) != 0)
        Fail(fmt::format("{} could not be saved", file.string()));
}
