/*
 * Supplies the drawing, selection and mesh helpers that the editor's views build on. A hierarchy
 * row draws itself and then its children, and a click on it goes through _OnClickedInHeirarchy to
 * TSMain. Selecting, unselecting and renaming go through Defer, so they run in a later step than
 * the draw that asked for them. TSMain::Instance must exist before anything is deferred.
 */
#include "editor/views/TSBaseInstance.h"

#include "editor/gui/TSUtility.h"
#include "editor/main/TSMain.h"
#include "editor/settings/TSSettings.h"
#include "editor/windows/NameDialogs.h"
#include "platform/core/Log.h"
#include "platform/device/Screen.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"

namespace {

constexpr float ExpandButtonSize = 20;
constexpr float RenameButtonWidth = 64;

}  // namespace

// Fits the panel to the bottom of the screen, left of the hierarchy, with room above for the
// header. With an inspector height of 600, a header of 20 and a screen 800 high, the panel would
// be 580 high from y 220; on a screen 500 high, 480 from y 20. Gaining focus calls this too, so a
// view selected after a resize is up to date.
void TSBaseInstance::_OnScreenSizeChanged() {
    const Vec2 screen = Screen::Size();
    const float height = std::min(TSSettings::InspectorHeight, screen.y) - TSSettings::WindowHeaderHeight;
    m_InspectorWindowRect = {screen.x - TSSettings::HierarchyWidth - TSSettings::InspectorWidth, screen.y - height,
                             TSSettings::InspectorWidth, height};
}

void TSBaseInstance::_DrawInspectorHeader(const std::string& inspectorName) {
    Rect header = TSUtility::Add(m_InspectorWindowRect, {0, -TSSettings::WindowHeaderHeight});
    header.height = TSSettings::WindowHeaderHeight;
    Gui::Area("Inspector Header", header, Gui::Look::Header, [&] {
        Gui::Row([&] {
            TSUtility::Label(inspectorName, TSSettings::LabelSelectedStyle);
            Gui::LeaveWidth(Gui::RowHeight);
            if (Gui::Button("_")) Defer([this] { TSMain::Instance->UnselectObjectIfSelected(*this); });
        });
    });
}

void TSBaseInstance::_OnClickedInHeirarchy() {
    Defer([this] { TSMain::Instance->SetSelectedHeirarchyObject(*this); });
}

bool TSBaseInstance::_IsSelectedInHierarchy() const {
    return TSMain::Instance && TSMain::Instance->IsObjectSelected(*this);
}

void TSBaseInstance::Defer(std::function<void()> action) {
    TSMain::Instance->Defer(*this, std::move(action));
}

void TSBaseInstance::DrawRow(int level, bool canExpand) {
    const std::string name = _GetHeirarchyName();
    Gui::Row([&] {
        Gui::Space(TSSettings::HeirarchyTabSize * static_cast<float>(level));
        if (canExpand &&
            Gui::Button(_Expanded ? "-" : "+", Vec2(ExpandButtonSize), {}, fmt::format("Expand {}", name))) {
            _Expanded = !_Expanded;
        }
        TSUtility::Item(name, _Selected);
        TSUtility::CheckLastGUIObjectMouseDown([this] { _OnClickedInHeirarchy(); });
    });
    // Called for closed rows too, so an override must test _Expanded itself; a click on the button
    // above already counts in this draw.
    _DrawExpandedGUI(level + 1);
}

bool TSBaseInstance::DrawInspector(const std::string& title, const Gui::Contents& contents) {
    _DrawInspectorHeader(title);
    Gui::Area("Inspector", m_InspectorWindowRect, Gui::Look::Panel, [&] { Gui::Scroll(0, contents); });
    return m_InspectorWindowRect.Contains(Gui::Pointer());
}

void TSBaseInstance::DrawNameRow(const std::string& name, int polys, bool isTile) {
    TSUtility::Label(name, GuiStyle{.bold = true});
    Gui::Row([&] {
        TSUtility::Label(fmt::format("Polys: {}", polys));
        Gui::LeaveWidth(RenameButtonWidth);
        if (!Gui::Button("Rename")) return;
        // Copies the name, since the caller's string may be gone when the action runs.
        Defer([=] {
            auto& dialog = BaseWindow::GetWindow<RenameDialog>();
            dialog.IsTile = isTile;
            dialog.OriginalName = name;
            dialog.Open();
        });
    });
}

bool TSBaseInstance::DrawRemoveButton(std::string_view text) {
    Gui::Rule();
    // The button is tested first, so it is drawn even when Delete goes down in the same frame.
    return Gui::Button(text) || Input::WentDown(Key::Delete);
}

void TSBaseInstance::DrawGuides(std::span<const Line> lines) {
    // A huge number typed into a field can put a line beyond what a mesh can hold.
    const auto isDrawable = [](const Line& line) {
        // Squaring overflows to infinity for huge values: a coordinate of 1e20 gives 1e40, past
        // the float limit of about 3.4e38. One such line keeps the whole set from being drawn.
        return std::isfinite(SquaredLength(line.from) + SquaredLength(line.to));
    };
    if (std::ranges::all_of(lines, isDrawable)) Renderer::DrawLines(lines, Screen::Viewport());
}

int TSBaseInstance::MakeClickable(SceneObject& mesh) {
    TSUtility::ApplyMeshCollidersToSceneObject(mesh);
    TSUtility::ApplyMouseSelectorsToSceneObject(mesh, *this);
    return TSUtility::CalculateObjectTriangleCount(mesh);
}

SceneObject* TSBaseInstance::CheckedTransform(SceneObject* mesh, std::string_view className) const {
    // The hashed address tells views of one class apart in the log; callers still get the null and
    // must handle it.
    if (!mesh) Log::Info("Bad Transform for {}[{}]", className, std::hash<const void*>()(this));
    return mesh;
}
