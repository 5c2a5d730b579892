/*
 * Draws the editor's panels anew from the controller's state: toolbox, workspace list, inspector,
 * status note and windows on a desktop, or one live panel on a narrow screen. The panels report
 * whether the pointer is over them, which DrawDesktop gathers in HasInteractedWithGUILastFrame.
 * Toolbox buttons act at once, while those of the live panel go through Defer and run in the next
 * frame step. The testing speed is shared with the play test through PlayTest::TestingSpeed.
 */
#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "editor/store/TSDataStore.h"
#include "editor/windows/DebugLogWindow.h"
#include "editor/windows/Explorers.h"
#include "editor/windows/GlobalCoinSettingsWindow.h"
#include "editor/windows/NameDialogs.h"
#include "editor/windows/TestSettingsWindow.h"
#include "platform/device/Screen.h"
#include "profile/GameConstants.h"
#include "world/PlayTest.h"

namespace {

constexpr float ToolHeight = 30;
constexpr float ToolGroupGap = 24;
constexpr float NoteMargin = 8;
constexpr float NoteWidth = 400, NarrowestNote = 150;

// Text for the help only; a change here changes no key.
constexpr std::string_view Shortcuts[] = {
    "Up, Down, Left, Right - Move Camera (+Ctrl = Rotate Camera)",
    "W, A, S, D - Move Object (+Shift = Move End Position)",
    "R, F - Raise/Lower Object (+Shift = Move End Position)",
    "Q, E - Rotate Object (+Shift = Change End Rotation)",
    "Comma, Period - Rotate 90 Degrees",
    "Left Bracket, Right Bracket - Change Lane",
    "Ctrl + D - Duplicate Object",
    "Delete - Delete the currently selected object",
    "Equals - When testing to return to editor",
};

bool Tool(std::string_view text) {
    return Gui::Button(text, {Gui::Fill, ToolHeight});
}

template <class Window>
void WindowTool(std::string_view text) {
    if (Tool(text)) BaseWindow::GetWindow<Window>().Open();
}

void Detail(std::string_view text) {
    TSUtility::Label(text, TSSettings::DetailColor);
}

void DrawHelp() {
    if (!Input::IsDown(Key::H)) return TSUtility::Label("Hold 'H' for Shortcuts");
    for (const std::string_view shortcut : Shortcuts) TSUtility::Label(shortcut);
}

}  // namespace

void TSMain::DrawDesktop() {
    // The |= calls the panel's method even when the flag is already true, where || would skip it
    // and leave the panel undrawn.
    HasInteractedWithGUILastFrame |= DrawToolbox();
    HasInteractedWithGUILastFrame |= DrawHierarchy();
    // All inspectors have one place, so the view that was selected last has it.
    const auto selection = Selection();
    // The vector is in order of selection, so its last entry is the newest.
    if (!selection.empty()) DrawInspectorWindow(selection.back());

    // The note lies over the scene, and on a small screen it narrows and wraps to keep clear of the panels.
    const float left = TSSettings::ToolboxWidth + NoteMargin;
    const float right = Screen::Size().x - TSSettings::HierarchyWidth -
                        (selection.empty() ? 0 : TSSettings::InspectorWidth) - NoteMargin;
    // With 250 free between the panels the note is 250 wide; with 600 it stops at 400, and with 90
    // it stays at 150 and reaches over a panel.
    const Rect note{left, NoteMargin, std::clamp(right - left, NarrowestNote, NoteWidth), 0};
    Gui::Area("Status", note, Gui::Look::Note, [this] {
        DrawStatus();
        DrawHelp();
        DrawPolyCountWarning();
    });
    BaseWindow::DrawAllWindows();
}

bool TSMain::DrawToolbox() {
    const Rect rect{0, 0, TSSettings::ToolboxWidth, Screen::Size().y};
    Gui::Area("Toolbox", rect, Gui::Look::Panel, [this] {
        WindowTool<CreateSegmentDialog>("New Seg.");
        if (Tool("New Tile")) BaseWindow::GetWindow<CreateTileDialog>().OpenFor(nullptr);
        Gui::Space(ToolGroupGap);
        // Writes to the tracks folder only; without the second argument nothing goes to the level
        // store.
        if (Tool("Save")) Save(LevelDataFileName);
        // The overload with a base reads the tracks folder alone and leaves the level store out.
        // Names already held are skipped, so pressing it does not overwrite edits.
        if (Tool("Load")) Load(LevelDataFileName);
        Gui::Space(ToolGroupGap);
        WindowTool<GlobalCoinSettingsWindow>("Coin Sett.");
        Gui::Space(ToolGroupGap);
        WindowTool<SegmentExplorerWindow>("Segments");
        WindowTool<TileExplorerWindow>("Tiles");
        Gui::Space(ToolGroupGap);
        WindowTool<TestSettingsWindow>("Test");
        Gui::Space(ToolGroupGap);
        WindowTool<DebugLogWindow>("Logs");
    });
    // True wherever the pointer is over the panel, pressed or not, so the gaps between the buttons
    // count as well.
    return rect.Contains(Gui::Pointer());
}

bool TSMain::DrawHierarchy() {
    const Rect header{Screen::Size().x - TSSettings::HierarchyWidth, 0, TSSettings::HierarchyWidth,
                      TSSettings::WindowHeaderHeight};
    const Rect body{header.x, header.height, header.width, Screen::Size().y - header.height};
    Gui::Area("Workspace Header", header, Gui::Look::Header,
              [] { Gui::Row([] { TSUtility::Label("Workspace", TSSettings::LabelSelectedStyle); }); });
    Gui::Area("Workspace", body, Gui::Look::Panel, [this] {
        // The return leaves only this lambda, so the pointer test at the end still runs for an
        // empty workspace.
        if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
            return TSUtility::Label(
                "Add a new Segment / Tile to the workspace to get started. Use the toolbar to do so.");
        }
        Gui::Scroll(0, [this] {
            // Segments first and then loose tiles, the same order in which RefreshWorkspace places
            // them in the scene.
            for (TSSegmentInstance* segment : m_WorkspaceSegments) segment->_DrawGUIInHierarchy(0);
            for (const auto& tile : m_WorkspaceTiles) tile->_DrawGUIInHierarchy(0);
        });
    });
    return header.Contains(Gui::Pointer()) || body.Contains(Gui::Pointer());
}

void TSMain::DrawInspectorWindow(TSBaseInstance* view) {
    // Only ever sets the flag; assigning the result instead would wipe out what the toolbox and
    // the hierarchy reported.
    if (view && view->_DrawInspectorWindow()) HasInteractedWithGUILastFrame = true;
}

void TSMain::DrawStatus() {
    // The message is empty until a load or a save has left one.
    if (!m_Notice.Message.empty())
        TSUtility::Label(m_Notice.Message, GuiStyle{.colour = m_Notice.TextColour(), .bold = true});
    Detail(fmt::format("Cam Zoom: {:.1f}   /   Cam Height: {:.1f}", m_Camera.Zoom(), m_Camera.Height()));
    Detail(fmt::format("Grid Size: {:.2f}", TSSettings::Gridstep));
    Detail(fmt::format("Testing Speeds: Min[{:.3f}] / Current[{:.3f}] / Max[{:.3f}]", GameConstants::MinSpeed,
                       PlayTest::TestingSpeed, GameConstants::MaxSpeed));
    Detail(fmt::format("Requests In Progress: {}", TSDataStore::RequestsInProgress));
    // Set by Receive for an accepted entry from the level store, so loading from the tracks folder
    // does not change this line.
    Detail(m_LastUpdateTime ? fmt::format("Last Update: {}", m_LastUpdateTime->ToString()) : "No data downloaded");
    Detail(fmt::format("Build: {}", GameConstants::VersionNumber()));
}

void TSMain::DrawPolyCountWarning() {
    bool hasWarned = false;
    // Goes through the master list, so a segment that is not in the workspace is reported too.
    for (const auto& segment : m_MasterSegments) {
        const int count = segment->MaxPolyCount();
        // Both limits are exclusive: a count equal to PolyCountWarning draws nothing, and the
        // error colour needs more than PolyCountError.
        if (count <= TSSettings::PolyCountWarning) continue;
        // The exchange is false only the first time, so the heading comes once, above the first
        // segment listed, and not at all when none is.
        if (!std::exchange(hasWarned, true))
            TSUtility::Label("####### Poly counts high on following segments ####### ");
        TSUtility::Label(fmt::format("'{}' Sequential Poly Count: {}", segment->Name(), count),
                         count > TSSettings::PolyCountError ? TSSettings::ErrorColor : Colour::Yellow);
    }
}

// Shows one of three states, tested in this order: a download under way, a download still to be
// asked for, or the speed and the play button. The first two leave the lambda early, so a test
// cannot be started from them.
void TSMain::DrawLivePanel() {
    const Vec2 screen = Screen::Size();
    Gui::Area("Live", {0, 0, screen.x, screen.y}, Gui::Look::Panel, [&] {
        if (TSDataStore::IsDownloadingNewData) return TSUtility::Label("Downloading");
        // Without a level store the track is the one from the tracks folder, and there is nothing to wait for.
        if (!m_LastUpdateTime && TSDataStore::HasServer()) {
            // Deferred so that the load runs in the frame step and not in the middle of drawing.
            // The button comes back if the download ends without an accepted entry.
            if (Gui::Button("Download", Vec2(Gui::Fill))) Defer(*this, [] { TSDataStore::Instance().Load(); });
            return;
        }
        Detail(fmt::format("A window {} pixels wide shows all of the editor.", TSSettings::NarrowestDesktop));
        // A reference, so the slider's result goes straight into the play test's value.
        float& speed = PlayTest::TestingSpeed;
        Gui::Space(screen.y / 5);
        speed = Gui::Slider("Speed", speed, GameConstants::MinSpeed, GameConstants::MaxSpeed);
        // The lowest end of the slider doubles as a switch: at MinSpeed the speed is marked as
        // incrementing, and anything above it is shown as a fixed number.
        IsIncrementingSpeed = speed <= GameConstants::MinSpeed;
        TSUtility::Label(IsIncrementingSpeed ? "Speed: Incrementing" : fmt::format("Speed: {:.3f}", speed));
        // On a screen 800 high the controls start after a gap of 160 and the play button covers
        // 400 to 800.
        const Rect lowerHalf{0, screen.y / 2, screen.x, screen.y / 2};
        const std::string play = m_LastUpdateTime ? fmt::format("Play! {}", m_LastUpdateTime->ToString()) : "Play!";
        if (Gui::ButtonAt(lowerHalf, play)) Defer(&TSMain::StartTest);
    });
}
