/*
 * Owns the window and runs the platform frame by frame: input first, then either the scenes or the
 * step of a suspension, then sound and preferences. Drawing is a separate call, which opens an
 * invisible window if there is none yet. Window and suspension are shared by the static methods,
 * so they live outside the class.
 */
#include "platform/device/Engine.h"

#include <csignal>
#include <thread>

#include "platform/audio/Audio.h"
#include "platform/core/Clock.h"
#include "platform/core/Memory.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Screen.h"
#include "platform/device/Window.h"
#include "platform/input/Input.h"
#include "platform/net/Analytics.h"
#include "platform/net/Http.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Files.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Canvas.h"

namespace {

std::optional<Window> window;
std::function<bool(float)> suspension;

void QuitOnSignals() {
    // The handler only asks to quit, so an interrupted game still finishes its frame and leaves
    // through the destructor, which saves.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { Application::Quit(); });
    // A closed connection or a file size limit is an error for the code that writes, not the end of the game.
    for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

void FlushStores() {
    Preferences::Save();
    Analytics::Flush();
}

void DrawLayers() {
    Engine::OpenGraphics();
    window->BeginDrawing();
    Renderer::statistics = {};
    Guard([] { Renderer::DrawScene(Screen::Viewport()); });
    Guard(Canvas::Draw);
    Engine::DrawingOverlays.Raise();
}

}  // namespace

Engine::Engine(const EngineOptions& options) {
    GiveBackLargeBlocksAtOnce();
    Files::SetDataFolder(options.dataFolder);
    Settings::Load();
    Screen::SetWindowSize(options.width, options.height);
    if (options.seed) Random::Seed(*options.seed);
    if (options.windowed) {
        QuitOnSignals();
        window.emplace(true, options.fit, options.title);
        Audio::Open();
    }
    Application::m_HasWindow = options.windowed;
    Preferences::Open();
}

Engine::~Engine() {
    // Goes first, since the step may refer to objects that are destroyed below.
    suspension = nullptr;
    Application::Quit();
    Scenes::TellQuit();
    Scenes::Clear();
    // Comes after the components' last calls, so that what they stored there is saved as well.
    FlushStores();
    Audio::Close();
    window.reset();
}

void Engine::RunInWindow() {
    double previous = Time::Stopwatch();
    // When the next frame may start. At 60 frames a second it moves on by 16.7 ms; after a frame
    // of 20 ms it becomes the present time instead, and there is no sleep.
    double due = previous;
    while (!Application::IsQuitting()) {
        window->PollEvents();
        const double now = Time::Stopwatch();
        RunFrame(static_cast<float>(now - std::exchange(previous, now)));
        Draw();

        // A late frame is not made up for by hurrying the next ones.
        due = std::max(due + 1.0 / std::max(Time::TargetFrameRate, 1), Time::Stopwatch());
        std::this_thread::sleep_for(std::chrono::duration<double>(due - Time::Stopwatch()));
    }
}

void Engine::RunFrame(float realDelta) {
    Clock::Advance(realDelta);
    Input::BeginFrame();
    if (suspension) {
        Guard(Canvas::HandleInput);
        // Starts as false, so a step that gives no answer ends the suspension too.
        bool goesOn = false;
        Guard([&] { goesOn = suspension(std::min(realDelta, Time::LongestFrame)); });
        if (!goesOn) suspension = nullptr;
    } else {
        Scenes::RunFrame(realDelta, [] {
            Http::Poll();
            Canvas::HandleInput();
        });
    }
    // Asked again here, because the frame itself may have begun or ended a suspension.
    suspension ? Audio::Hold() : Audio::Tick();
    Preferences::Tick(realDelta);
}

void Engine::OpenGraphics() {
    if (!window) window.emplace(false);
}

void Engine::Draw() {
    DrawLayers();
    window->Present();
}

void Engine::SaveScreenshot(const std::filesystem::path& file) {
    DrawLayers();
    window->SavePicture(file);
}

void Engine::SetFocus(bool hasFocus) {
    if (std::exchange(Application::m_HasFocus, hasFocus) == hasFocus) return;
    // The release of a key goes unseen while another window has the focus, so held keys are let go
    // now.
    if (!hasFocus) Input::ReleaseAll();
    Scenes::TellFocus(hasFocus);
    // Follows the components' notice, so that what they store on losing the focus is written too.
    if (!hasFocus) FlushStores();
}

void Engine::Suspend(std::function<bool(float)> step) {
    suspension = std::move(step);
}

bool Engine::IsSuspended() {
    return suspension != nullptr;
}
