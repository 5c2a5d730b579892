#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Engine.h"

struct SDL_Window;
union SDL_Event;

/// The window, or a stand-in that needs no display, with the graphics context. It feeds its events to Input.
class Window {
public:
    /// Takes its size from Screen, which a visible window first shrinks as `fit` says to the display's usable area,
    /// and opens in the middle of that area. Throws an error that a player can act on.
    explicit Window(bool visible, WindowFit fit = WindowFit::Exact, std::string title = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void PollEvents();
    /// Clears the picture, ready for a frame.
    void BeginDrawing();
    /// Shows the picture, or, without a display, waits until it is complete.
    void Present();
    /// Saves what has been drawn and not yet presented.
    void SavePicture(const std::filesystem::path& file) const;

private:
    void Open();
    /// Replaces the window by one with multisampling, if the graphics device offers it.
    void ReopenWithSmoothEdges();
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_Event& event);
    void TakeSizeFromWindow();

    bool m_Visible;
    std::string m_Title;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    /// The system's ids of the fingers that are down; a finger's place here is its id in the game.
    std::vector<std::optional<std::int64_t>> m_Fingers;
};
