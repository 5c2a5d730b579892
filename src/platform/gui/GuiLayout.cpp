/*
 * Places the areas of the tools and the rows, lists and gaps inside them. Area opens an ImGui
 * window, runs the contents and closes it; the other functions act on whichever window is open at
 * that moment. A row is no ImGui object, just a count in GuiState that makes controls go sideways.
 * The arithmetic here relies on ImGui's item spacing being Gap, as SetStyle sets it.
 */
#include <imgui.h>
#include <imgui_internal.h>

#include "platform/core/Guard.h"
#include "platform/gui/GuiState.h"

namespace {

constexpr float TitleHeight = 30;
constexpr float WindowRounding = 6;
constexpr float NoteOpacity = 0.92f;

ImGuiWindowFlags FlagsOf(Gui::Look look) {
    constexpr ImGuiWindowFlags Plain = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                       ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoScrollWithMouse |
                                       ImGuiWindowFlags_NoSavedSettings;
    constexpr ImGuiWindowFlags Behind = ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing;
    switch (look) {
        case Gui::Look::Window: return Plain;
        case Gui::Look::Note: return Plain | Behind | ImGuiWindowFlags_NoInputs;
        default: return Plain | Behind;
    }
}

void BeginArea(const std::string& name, Rect rect, Gui::Look look) {
    const ImGuiStyle& style = ImGui::GetStyle();
    const bool isHeader = look == Gui::Look::Header, isNote = look == Gui::Look::Note;
    const bool isNarrow = rect.width < 4 * Gui::RowHeight;
    const ImVec2 padding(isNarrow ? Gui::Gap : style.WindowPadding.x,
                         isHeader ? (rect.height - Gui::RowHeight) / 2 : style.WindowPadding.y);

    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, isNote ? 0 : rect.height});
    if (isNote) ImGui::SetNextWindowBgAlpha(NoteOpacity);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, style.Colors[isHeader ? ImGuiCol_TitleBg : ImGuiCol_WindowBg]);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, look == Gui::Look::Window || isNote ? WindowRounding : 0);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, padding);
    ImGui::Begin(name.c_str(), nullptr, FlagsOf(look));
    // Begin has read these by now. They are popped before the contents run, so that lists and
    // popups inside do not inherit them.
    ImGui::PopStyleVar(2);
    ImGui::PopStyleColor();
}

void DrawTitle(const std::string& title, Rect window) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.PushClipRectFullScreen();
    list.AddRectFilled({window.x + 1, window.y + 1}, {window.x + window.width - 1, window.y + TitleHeight},
                       ImGui::GetColorU32(ImGuiCol_TitleBg), WindowRounding, ImDrawFlags_RoundCornersTop);
    list.PopClipRect();
    ImGui::SetCursorPosY((TitleHeight - ImGui::GetFontSize()) / 2);
    Gui::Label(title, {.bold = true}, Gui::TextEffect::Shadow);
    ImGui::SetCursorPosY(TitleHeight + ImGui::GetStyle().WindowPadding.y);
}

}  // namespace

// Contents run under a guard, so that whatever was begun is also ended.

void Gui::Area(const std::string& name, Rect rect, Look look, const Contents& contents) {
    GuiState::current->area = name;
    // Ids start again at 0 so that they match those of the last pass. Names must differ within a
    // pass: ImGui would continue the window of the same name, and its ids would repeat.
    GuiState::current->nextId = 0;
    BeginArea(name, rect, look);
    if (look == Look::Window) DrawTitle(name, rect);
    Guard(contents);
    ImGui::End();
}

void Gui::BringToFront() {
    ImGui::SetWindowFocus();
}

void Gui::Row(const Contents& contents) {
    GuiState& state = *GuiState::current;
    // The row takes one place in an outer row, if there is one, and then counts its own controls
    // from 0; the outer count goes on afterwards.
    state.NextPlace();
    const auto outer = std::exchange(state.rowItems, 0);
    Guard(contents);
    state.rowItems = outer;
}

void Gui::Scroll(int rowsBelow, const Contents& contents) {
    // A negative height means all but that much: 2 rows below keep 56 pixels free, and 0 gives the
    // list the whole rest.
    ImGui::BeginChild("List", {0, -static_cast<float>(rowsBelow) * (RowHeight + Gap)}, false, ImGuiWindowFlags_NoNav);
    Guard(contents);
    ImGui::EndChild();
}

void Gui::FollowEnd() {
    // The largest scroll is still that of the previous layout, so a list that stood at its end
    // follows even when this pass adds lines.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void Gui::Space(float pixels) {
    if (pixels <= 0) return;
    GuiState& state = *GuiState::current;
    state.NextPlace();
    // ImGui adds its own spacing: 10 pixels are a filler of 6 and a gap of 4.
    const float filler = std::max(pixels - Gap, 0.0f);
    ImGui::Dummy(state.rowItems ? ImVec2(filler, 0) : ImVec2(0, filler));
}

void Gui::Rule() {
    Space(Gap);
    ImGui::Separator();
    Space(Gap);
}

void Gui::LeaveWidth(float width) {
    GuiState::current->NextPlace();
    // With 200 available and 60 to leave, this moves by 136; the spacing before the next control
    // adds the missing 4.
    ImGui::SetCursorPosX(ImGui::GetCursorPosX() + std::max(ImGui::GetContentRegionAvail().x - width, 0.0f) - Gap);
    ImGui::Dummy({0, 0});
}

float Gui::ShareOfWidth(int controls) {
    const auto count = static_cast<float>(controls);
    // Needs at least one control. For 3 controls in 100 pixels, (100 - 8) / 3 is rounded down to
    // 30, so the last one stays within the edge.
    return std::floor((ImGui::GetContentRegionAvail().x - Gap * (count - 1)) / count);
}
