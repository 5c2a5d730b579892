/*
 * Runs the editor scene, from its assembly to the clean-up when it is destroyed. Each frame first
 * runs the operations that the last one put off, then moves the camera, handles a scheduled click
 * and refreshes the workspace; the late step draws the panels and picks in the scene.
 * HasInteractedWithGUILastFrame carries the outcome of the panels over to the next frame, where it
 * keeps clicks and the wheel from the scene. During a play test nearly all of this rests.
 */
#include "editor/main/TSMain.h"

#include "editor/settings/TSSettings.h"
#include "editor/store/TSDataStore.h"
#include "editor/views/TSSelectableObject.h"
#include "editor/windows/DebugLogWindow.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Application.h"
#include "platform/device/Engine.h"
#include "platform/device/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "world/PlayTest.h"
#include "world/environments/FernwayRunEnvironment.h"

namespace {

constexpr float FarClip = 1500;

/// The editor wants the whole window, the arrow keys as keys, and a straight, clear world.
void UseEditorView(bool isEditor) {
    // These settings are shared by the whole program, so OnDestroyed calls this again with false
    // to give them back to the game.
    Screen::SetPortraitOnly(!isEditor);
    Input::arrowKeysSwipe = !isEditor;
    Renderer::fogAndBend = !isEditor;
}

LogType TypeOf(LogLevel level) {
    switch (level) {
        case LogLevel::Warning: return LogType::Warning;
        case LogLevel::Error: return LogType::Error;
        case LogLevel::Exception: return LogType::Exception;
        // Levels without a case of their own are shown as plain log lines.
        default: return LogType::Log;
    }
}

}  // namespace

void TSMain::Assemble() {
    const Scenes::Assembly assembly;
    SceneObject::Create("Main Camera").Add<Camera>().farClip = FarClip;
    TSMain& main = SceneObject::Create("Editor").Add<TSMain>();
    for (const enCellTheme theme : EnumValues<enCellTheme>())
        main.environments.push_back(&FernwayRunEnvironment::Of(theme));
}

// The connections to the store and the overlays belong to this object and are made for each new
// editor. The logging and play test hooks below are made once for the whole program.
void TSMain::CreationStep() {
    UseEditorView(true);
    Renderer::atmosphere = Atmosphere::Load("data/editor-sky.json");
    Time::Scale = 1;

    TSDataStore& store = TSDataStore::Instance();
    store.OnTileLoad.Connect(this, &TSMain::OnTileLoad);
    store.OnSegmentLoad.Connect(this, &TSMain::OnSegmentLoad);
    store.OnRenameSuccess.Connect(this, &TSMain::OnRenameSuccess);
    store.OnDeleteResponse.Connect(this, &TSMain::OnDeleteResponse);
    Engine::DrawingOverlays.Connect(this, &TSMain::DrawOverlays);

    // These go on through a play test.
    static bool isHooked = false;
    // The exchange gives false the first time only, so a later editor returns here and no log line
    // is recorded twice.
    if (std::exchange(isHooked, true)) return;
    InitDebugLogging();
    InitPlayTesting();
}

void TSMain::StartStep() {
    // Set only now, so an error logged during creation is recorded but opens no window.
    Instance = this;
    m_Camera.InitCameraSettings();
    // Work that was kept takes the place of a fresh load.
    m_KeptWork ? RestoreWork() : Load();
    BaseWindow::ReportRefreshRequired();
}

void TSMain::OnDestroyed() {
    // Cleared first, so that errors logged during the clean-up do not open a window again.
    Instance = nullptr;
    BaseWindow::DestroyAllWindows();
    Gui::Close();
    UseEditorView(false);
}

void TSMain::FrameStep() {
    // Comes before the check for a play test, and before anything here uses the selection that an
    // operation may change.
    RunPendingOperations();
    if (PlayTest::IsInTestingMode) return;
    UpdateCamera();
    // Waits for this frame, when it is known whether the panels took the last one's input. The
    // schedule is cleared either way, so a refused click does not come back later.
    if (m_ScheduledSelectableObj && !HasInteractedWithGUILastFrame) m_ScheduledSelectableObj->OnMouseDown();
    m_ScheduledSelectableObj = nullptr;
    HasInteractedWithGUILastFrame = false;

    // The flag is cleared before the refresh, so a request made during it holds for the next
    // frame.
    if (std::exchange(RequiresRefresh, false)) RefreshWorkspace();
    for (TSSegmentInstance* segment : m_WorkspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(TSSettings::NumTilesToCheckForLimits));
    }
    for (TSBaseInstance* view : Selection()) view->_Update(Time::Delta());
    UpdateGrid();
    FollowScreenSize();
    if (Input::WentDown(Key::Escape)) Application::Quit();
}

void TSMain::LateStep() {
    if (PlayTest::IsInTestingMode) return;
    Gui::RunPass([this] { Screen::Size().x < TSSettings::NarrowestDesktop ? DrawLivePanel() : DrawDesktop(); });
    // Adds to the flag instead of setting it, so an interaction noted earlier in the frame is
    // kept.
    HasInteractedWithGUILastFrame |= Gui::HasPointer();
    // After the pass, which alone knows whether the click was its own.
    if (Input::WentDown(MouseButton::Left) && !HasInteractedWithGUILastFrame) PickInScene();
}

void TSMain::DrawOverlays() {
    if (PlayTest::IsInTestingMode) return;
    for (TSBaseInstance* view : Selection()) Guard([view] { view->_OnPostRender(); });
    Gui::Draw();
}

// Puts the operation off until the next run of pending ones. The owner's life is checked then, not
// now, so an operation whose owner has died in between does nothing.
void TSMain::Defer(const Tracked& owner, std::function<void()> operation) {
    PendingGUIOperations.push_back([life = owner.GetLife(), operation = std::move(operation)] {
        if (*life) operation();
    });
}

void TSMain::RunPendingOperations() {
    // The list is taken out whole, so what an operation defers in turn waits for the next frame
    // instead of changing the list being run.
    auto operations = std::exchange(PendingGUIOperations, {});
    // Runs from the back, so the operation deferred last goes first. One that starts a play test
    // ends the loop, and the rest are dropped.
    for (; !operations.empty() && !PlayTest::IsInTestingMode; operations.pop_back()) Guard(operations.back());
}

void TSMain::UpdateCamera() {
    // With nothing selected the camera keeps its last target.
    if (const auto selection = Selection(); !selection.empty()) {
        Vec3 sum(0);
        for (const TSBaseInstance* view : selection) sum += view->_GetWorldPosition();
        // Aims at the middle of the selection: two items at x = 2 and x = 6 give 4.
        SetCameraTarget(sum / static_cast<float>(selection.size()));
    }
    // The wheel counts for nothing while the panels have the pointer, so that scrolling a list
    // does not zoom.
    m_Camera.UpdateCamera(Time::Delta(), HasInteractedWithGUILastFrame ? 0 : Input::WheelDelta());
}

void TSMain::FollowScreenSize() {
    // Nothing is reported until the size differs from the one last seen.
    if (!Change(m_ScreenSize, Screen::Size())) return;
    BaseWindow::ReportResolutionChange();
    for (TSBaseInstance* view : Selection()) view->_OnScreenSizeChanged();
}

void TSMain::InitDebugLogging() {
    Log::Written.ConnectForever(
        [](LogLevel level, const std::string& text) { DebugLogCallback(text, "", TypeOf(level)); });
}

void TSMain::DebugLogCallback(const std::string& text, const std::string& stackTrace, LogType kind) {
    // Only an exception has its trace added, on a new line under the text.
    const bool hasTrace = kind == LogType::Exception && !stackTrace.empty();
    DebugLogs.push_back({kind, hasTrace ? fmt::format("{}\n{}", text, stackTrace) : text});
    // The window needs a running editor, while the log itself is kept without one. Below, the
    // oldest lines go once there are more than MaxDebugLogs.
    if (Instance && (kind == LogType::Exception || kind == LogType::Error))
        BaseWindow::GetWindow<DebugLogWindow>().Open();
    while (DebugLogs.size() > TSSettings::MaxDebugLogs) DebugLogs.pop_front();
}
