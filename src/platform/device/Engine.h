#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/Signal.h"

/// How a window gives way to a display too small for its size: not at all, keeping its shape, or side by side.
enum class WindowFit { Exact, KeepShape, EachSide };

struct EngineOptions {
    std::filesystem::path dataFolder;
    int width = 640;
    int height = 960;
    /// Only a window on a display fits itself to it; the size of one without a display is kept.
    WindowFit fit = WindowFit::Exact;
    /// The window's, by which a desktop tells it from others.
    std::string title;
    std::optional<std::uint64_t> seed;
    /// Without a window there is no sound either, and the graphics device is opened only if something is drawn.
    bool windowed = false;
};

/// Brings the platform's pieces up and down and runs them frame by frame. There is one at a time.
class Engine {
public:
    static constexpr float FrameTime = 1.0f / 60;

    /// Raised after the scene and the canvas have been drawn, for whatever goes on top of both.
    static inline Signal<> DrawingOverlays;

    /// Throws an error that a player can act on when the settings, the data folder or the display are unusable.
    explicit Engine(const EngineOptions& options);
    /// Quits: tells the components, flushes the preferences and destroys the scene.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Plays in the window, at the target frame rate, until the application quits.
    void RunInWindow();

    static void RunFrame(float realDelta = FrameTime);
    /// Opens the graphics device if it is not open yet.
    static void OpenGraphics();
    /// Draws the present state; returns once the picture is complete.
    static void Draw();
    /// Draws, and saves the picture as a PNG file.
    static void SaveScreenshot(const std::filesystem::path& file);
    static void SetFocus(bool hasFocus);

    /// Stops the game's frames, as a phone does under a full-screen advert; their time is dropped. The canvas still
    /// takes input, and `step` runs once a frame until it returns false.
    static void Suspend(std::function<bool(float realDelta)> step);
    static bool IsSuspended();
};
